#include "search/text_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <unordered_set>
#include <utility>

#include "base/paths.h"
#include "base/read_ahead.h"

namespace vurl {
namespace {

// The file that a line includes, where the search path first has it.
std::optional<std::string> IncludedFile(std::string_view line, const Disk& disk,
                                        const TextSearch::IncludePath& includePath) {
    if (!NonBlank(line).starts_with("#include")) return std::nullopt;
    const size_t open = line.find_first_of("\"<");
    const size_t close = open == line.npos ? open : line.find_first_of("\">", open + 1);
    if (close == line.npos || close == open + 1 || (line[open] == '<') != (line[close] == '>'))
        return std::nullopt;

    for (const std::string& path :
         PathsInList(line.substr(open + 1, close - open - 1), includePath(line[open]))) {
        if (disk.Time(path)) return path;
    }
    return std::nullopt;
}

// A directory may hold a file that is larger than the memory left.
std::optional<std::string> ReadIfItFits(const Disk& disk, std::string_view path) {
    try {
        return disk.Read(path);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// Eight characters at a time, since a search counts every line of every file that it reads.
size_t CountLineEnds(std::string_view text) {
    using Word = std::uint64_t;
    constexpr Word kEachByte = 0x0101'0101'0101'0101;
    constexpr Word kLowBits = kEachByte * 0x7F;
    size_t count = 0;
    size_t at = 0;
    for (; at + sizeof(Word) <= text.size(); at += sizeof(Word)) {
        Word word;
        std::memcpy(&word, text.data() + at, sizeof word);
        word ^= kEachByte * '\n';
        // The top bit of each byte that is now zero, and of no other.
        const Word zeros = ~(((word & kLowBits) + kLowBits) | word | kLowBits);
        count += (zeros >> 7) * kEachByte >> 56;
    }
    return count + std::count(text.begin() + at, text.end(), '\n');
}

}  // namespace

TextSearch::TextSearch(const Disk& disk, SearchPattern pattern, Progress progress)
    : disk_(disk), matcher_(std::move(pattern)), progress_(std::move(progress)) {}

void TextSearch::SearchEach(const StringList& paths) {
    const ReadAheadDisk disk{disk_, paths};
    for (const std::string& path : paths) Search(path, "", ReadIfItFits(disk, path));
}

void TextSearch::SearchFiles(const StringList& paths, const IncludePath& includePath) {
    StringList files;
    std::unordered_set<std::string> listed;
    const auto add = [&](const std::string& path) {
        if (listed.insert(path).second) files.push_back(path);
    };
    std::ranges::for_each(paths, add);

    const size_t given = files.size();
    const ReadAheadDisk disk{disk_, files};
    for (size_t index = 0; index < files.size(); ++index) {
        const std::string text =
            Search(files[index], index < given ? "" : " (Included) ", ReadIfItFits(disk, files[index]));
        if (!includePath) continue;
        for (const std::string_view line : SplitLines(text)) {
            if (const auto path = IncludedFile(line, disk_, includePath)) add(*path);
        }
    }
}

std::string TextSearch::Summary() const {
    return CatStrings(filesSearched_, " Files searched ", matches_, " matches in ", filesWithMatches_,
                      " Files");
}

std::string TextSearch::Search(std::string_view path, std::string_view remark,
                               std::optional<std::string> text) {
    ++filesSearched_;
    progress_(path);
    if (!text) {
        results_.AddHeading(path, CatStrings(remark, " Could not be located or opened"));
        return {};
    }
    SearchText(*text, path, remark);
    return std::move(*text);
}

void TextSearch::SearchText(std::string_view text, std::string_view path, std::string_view remark) {
    const size_t matchesBefore = matches_;
    std::string endedLine;
    int lineNumber = 0;
    for (size_t found; (found = matcher_.FindCandidate(text)) != text.npos;) {
        const size_t lineStart = text.substr(0, found).rfind('\n') + 1;
        lineNumber += 1 + static_cast<int>(CountLineEnds(text.substr(0, lineStart)));
        text.remove_prefix(lineStart);

        const bool hasEnd = Contains(text, "\n");
        const std::string_view line = TakeLine(text);
        const auto matches = matcher_.MatchLine(endedLine.assign(line).append(hasEnd ? "\n" : ""));
        if (matches.empty()) continue;

        if (matches_ == matchesBefore) {
            ++filesWithMatches_;
            results_.AddHeading(path, remark);
        }
        matches_ += matches.size();
        results_.AddMatches(lineNumber, line, matches);
    }
}

}  // namespace vurl
