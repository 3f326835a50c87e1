#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/disk.h"
#include "base/text.h"
#include "search/matcher.h"
#include "search/results.h"

namespace vurl {

// One search for a string or a pattern, over any number of files.
class TextSearch {
public:
    using Progress = std::function<void(std::string_view path)>;
    // The search path for an #include that opens with the delimiter.
    using IncludePath = std::function<std::string(char delimiter)>;

    TextSearch(const Disk& disk, SearchPattern pattern, Progress progress);

    // Each path as often as it comes, in order.
    void SearchEach(const StringList& paths);
    // Each path once. With an include path, then also the files that they include, to any depth.
    void SearchFiles(const StringList& paths, const IncludePath& includePath);

    std::string Summary() const;
    SearchResults TakeResults() { return std::move(results_); }

private:
    // Hands back the file's text.
    std::string Search(std::string_view path, std::string_view remark, std::optional<std::string> text);
    void SearchText(std::string_view text, std::string_view path, std::string_view remark);

    const Disk& disk_;
    Matcher matcher_;
    Progress progress_;
    SearchResults results_;
    size_t filesSearched_ = 0;
    size_t matches_ = 0;
    size_t filesWithMatches_ = 0;
};

}  // namespace vurl
