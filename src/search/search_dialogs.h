// The dialogs of the three searches. Each starts from the request it is given, and is true when the
// user has made it one that can run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "search/pattern.h"

namespace vurl {

struct TextRequest {
    std::string text;
    bool ignoreCase = false;
};

struct DirectoryRequest {
    std::string directory;
    bool withSubdirectories = false;
};

struct ProjectSearchRequest : TextRequest {
    bool withIncludes = false;
};

struct GrepRequest : TextRequest, DirectoryRequest {
    StringList filePatterns;
};

struct FileFindRequest : DirectoryRequest {
    std::string filePattern;
};

[[nodiscard]] bool AskProjectSearch(ProjectSearchRequest& request);
[[nodiscard]] bool AskGrep(GrepRequest& request);
[[nodiscard]] bool AskFileFind(FileFindRequest& request);

// Nothing, after a message, for a string that cannot be searched for.
std::optional<SearchPattern> CompileOrComplain(std::string_view text, bool ignoreCase = false);

}  // namespace vurl
