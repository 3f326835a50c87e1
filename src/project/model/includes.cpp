/*
 * Turns source text into lists of include names, line by line, and writes each project file's path
 * followed by a tab-indented tree of what it includes. DependencyFileText hands each source to one
 * of two writers, which append to the same text. A writer keeps the lists it has read for its
 * whole life, while the chain of open headers and the line budget are for one source.
 */
#include "project/model/includes.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "base/text.h"

namespace vurl {
namespace {

constexpr std::string_view kKeyword = "include";

char ClosingDelimiter(char opening) {
    return opening == '<' ? '>' : opening;
}

std::optional<Include> ParseIncludeLine(std::string_view line, IncludeSyntax syntax) {
    line = NonBlank(line);
    if (syntax == IncludeSyntax::C) {
        if (!line.starts_with('#')) return std::nullopt;
        line = NonBlank(line.substr(1));
    }
    // A line shorter than the keyword gives a shorter word and fails the comparison, so the substr
    // past the keyword below stays in range.
    const std::string_view word = line.substr(0, kKeyword.size());
    if (syntax == IncludeSyntax::Assembler ? !EqualsIgnoringCase(word, kKeyword) : word != kKeyword)
        return std::nullopt;

    line = NonBlank(line.substr(kKeyword.size()));
    // This also turns down longer words: include_next <a.h> leaves _next <a.h>, which does not
    // open with a delimiter.
    if (!line.starts_with('"') && !line.starts_with('<')) return std::nullopt;
    const size_t end = line.find(ClosingDelimiter(line.front()), 1);
    // An end of 1 is an empty name. For "a.h" the closing quote is at 4, and the name is the 3
    // characters from 1.
    if (end == line.npos || end == 1) return std::nullopt;
    return Include{std::string{line.substr(1, end - 1)}, line.front()};
}

// Writes the include trees of the sources of one language, reading each file once.
class DependencyWriter {
public:
    DependencyWriter(std::string& text, const Disk& disk, IncludeSyntax syntax)
        : text_(text), disk_(disk), syntax_(syntax) {}

    // Headers that include each other in many ways give more paths than anyone could read, and
    // than the disk could hold: past this many lines a source shows the includes of each header once.
    void WriteTreeOf(const std::string& path) {
        constexpr size_t kMostLinesOfOneSource = 10'000;
        std::string tree;
        budget_ = kMostLinesOfOneSource;
        if (!WriteIncludesOf(path, tree)) {
            tree.clear();
            // The walk that gave up returned without popping, and headers left here would deepen
            // the indentation and pass for ancestors.
            above_.clear();
            budget_ = SIZE_MAX;
            // From here the set bounds the walk instead of the budget.
            expanded_.emplace();
            WriteIncludesOf(path, tree);
            expanded_.reset();
        }
        text_ += tree;
    }

private:
    // False when the tree has grown beyond its budget.
    bool WriteIncludesOf(const std::string& path, std::string& tree) {
        constexpr size_t kFirstDepth = 2;
        for (const Include& include : IncludesOf(path)) {
            // The 10,000th line still finds 1 here and the next finds 0.
            if (budget_-- == 0) return false;
            tree.append(kFirstDepth + above_.size(), '\t').append(include.name).append("\n");
            // The name is already written, so a header that includes itself is shown once more
            // below itself, but not followed again.
            if (std::ranges::find(above_, include.name) != above_.end()) continue;
            if (expanded_ && !expanded_->insert(include.name).second) continue;
            above_.push_back(include.name);
            if (!WriteIncludesOf(include.name, tree)) return false;
            above_.pop_back();
        }
        return true;
    }

    const std::vector<Include>& IncludesOf(const std::string& path) {
        // The map's vectors stay in place when it grows, and a list is not changed once filled.
        // The callers rely on both: they loop over one list while deeper calls add others, and
        // above_ and expanded_ hold views of the names.
        const auto [entry, isNew] = read_.try_emplace(path);
        if (isNew) entry->second = ReadIncludes(disk_, path, syntax_);
        return entry->second;
    }

    std::string& text_;
    const Disk& disk_;
    IncludeSyntax syntax_;
    std::unordered_map<std::string, std::vector<Include>> read_;
    std::vector<std::string_view> above_;
    size_t budget_ = 0;
    std::optional<std::unordered_set<std::string_view>> expanded_;  // while each is shown once
};

}  // namespace

std::string Include::Text() const {
    return CatStrings(delimiter, name, ClosingDelimiter(delimiter));
}

std::optional<IncludeSyntax> IncludeSyntaxOf(std::string_view path) {
    if (IsCName(path)) return IncludeSyntax::C;
    if (IsSName(path)) return IncludeSyntax::Assembler;
    return std::nullopt;
}

std::vector<Include> ParseIncludes(std::string_view text, IncludeSyntax syntax) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<Include> includes;
    while (!text.empty()) {
        if (auto include = ParseIncludeLine(TakeLine(text), syntax)) includes.push_back(std::move(*include));
    }
    return includes;
}

std::vector<Include> ReadIncludes(const Disk& disk, std::string_view path, IncludeSyntax syntax) {
    return ParseIncludes(disk.Read(path).value_or(""), syntax);
}

std::string DependencyFileText(const ProjectRecord& project, const Disk& disk) {
    std::string text;
    // A header is parsed in the syntax of the source that led to it, so the two writers cannot
    // share what they have read.
    DependencyWriter c{text, disk, IncludeSyntax::C};
    DependencyWriter assembler{text, disk, IncludeSyntax::LowerCaseAssembler};
    for (const ProjectFile* file : AllFiles(project)) {
        text += CatStrings('\n', file->path, '\n');
        if (const auto syntax = IncludeSyntaxOf(file->path))
            (syntax == IncludeSyntax::C ? c : assembler).WriteTreeOf(file->path);
    }
    return text;
}

}  // namespace vurl
