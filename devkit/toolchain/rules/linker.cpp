/*
 * Reads a link command file line by line and gathers modules and definitions in one result. A line
 * that starts with `+` is a command; the words of other lines name files to load. Follow and
 * Include call each other for nested command files, with openFiles_ as the stack of those being
 * read. Errors are reported with their place and reading goes on, so one run can show several.
 */
#include "rules/linker.h"

#include <algorithm>

namespace n16 {
namespace {

constexpr std::string_view kKeywords[] = {"+def", "+grp", "+inc", "+new", "+pri", "+pub", "+seg", "+spc"};

// The words before the comment; a quoted word keeps its quotes and may hold blanks and '#'.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    for (line = Trim(line); !line.empty() && line.front() != '#';) {
        // For a quote that is not closed, find gives npos, min makes it the size, and substr cuts
        // the 1 too many: the word is the rest of the line. An unquoted word ends at a blank or
        // `#`, so `main.o#old` gives `main.o`.
        const size_t end =
            line.front() == '"' ? std::min(line.find('"', 1), line.size()) + 1 : line.find_first_of(" \t#");
        words.push_back(line.substr(0, end));
        line = Trim(line.substr(words.back().size()));
    }
    return words;
}

class Linker {
public:
    Linker(const std::vector<std::string>& directories, const FileReader& readFile, Diagnostics& diagnostics)
        : directories_(directories), readFile_(readFile), diagnostics_(diagnostics) {}

    // The path is on the stack just while its text is followed, so a file may be included twice in
    // a row but not from within itself. Paths are compared in lower case, so a ring is found
    // whatever the case of its names.
    void Follow(const std::string& path, std::string_view text) {
        openFiles_.push_back(ToLower(path));
        Place place{path};
        for (const std::string_view line : SplitLines(text)) {
            ++place.line;
            const std::vector<std::string_view> words = SplitWords(line);
            if (!words.empty()) Obey(words, place);
        }
        openFiles_.pop_back();
    }

    LinkResult TakeResult() { return std::move(result_); }

private:
    void Obey(const std::vector<std::string_view>& words, const Place& place) {
        const std::string keyword(words.front());
        if (!keyword.starts_with('+')) {
            for (const std::string_view word : words) Load(std::string(Unquote(word)), place);
        } else if (std::ranges::count(kKeywords, keyword) == 0) {
            diagnostics_.Error(place, "unknown command " + keyword);
        } else if (words.size() == 1 && (keyword == "+def" || keyword == "+inc" || keyword == "+seg")) {
            diagnostics_.Error(place, "missing argument of " + keyword);
        } else if (keyword == "+inc") {
            Include(std::string(Unquote(words[1])), place);
        } else {
            // The words are views of one line, so this range copies the command with its inner
            // spacing and without its comment: `+seg  .text  # code` is kept as `+seg  .text`.
            result_.definitions.emplace_back(words.front().begin(), words.back().end());
        }
    }

    void Include(const std::string& path, const Place& place) {
        if (std::ranges::count(openFiles_, ToLower(path)) > 0) {
            diagnostics_.Error(place, path + " includes itself");
        } else if (const auto text = readFile_(path)) {
            Follow(path, *text);
        } else {
            diagnostics_.Error(place, "can't open " + path);
        }
    }

    void Load(const std::string& name, const Place& place) {
        const std::optional<std::string> text = Find(name);
        if (!text) return diagnostics_.Error(place, "can't open " + name);
        const std::optional<Image> image = ParseImage(*text);
        // Libraries are checked like objects but add no modules; an executable is refused as
        // input.
        if (!image || image->kind == ImageKind::Executable) {
            return diagnostics_.Error(place, name + " is no object or library");
        }
        std::vector<Module>& modules = result_.executable.modules;
        if (image->kind == ImageKind::Object) {
            modules.insert(modules.end(), image->modules.begin(), image->modules.end());
        }
    }

    // The first hit wins, so the order of the directories matters. Within a directory the name
    // with its path goes before the bare file name: for `obj\a.o`, first `obj\a.o` there, then
    // `a.o`.
    std::optional<std::string> Find(const std::string& name) const {
        std::optional<std::string> text = readFile_(name);
        for (const std::string& directory : directories_) {
            if (!text) text = readFile_(JoinPath(directory, name));
            if (!text && FileNameOf(name) != name) text = readFile_(JoinPath(directory, FileNameOf(name)));
        }
        return text;
    }

    // The references are kept for the whole run, so what they refer to must outlive the linker.
    const std::vector<std::string>& directories_;
    const FileReader& readFile_;
    Diagnostics& diagnostics_;
    std::vector<std::string> openFiles_;
    LinkResult result_;
};

}  // namespace

LinkResult Link(const std::string& commandFile, const std::vector<std::string>& directories,
                const FileReader& readFile, Diagnostics& diagnostics) {
    Linker linker(directories, readFile, diagnostics);
    if (const auto text = readFile(commandFile)) {
        linker.Follow(commandFile, *text);
    } else {
        diagnostics.CannotOpen(commandFile);
    }
    return linker.TakeResult();
}

}  // namespace n16
