#pragma once

#include <optional>
#include <string_view>

#include "editor/file_type.h"

namespace vurl {

struct NewFileChoice {
    FileType type;
    std::string_view title;  // of its editor
};

// Asks what kind of file to begin, starting from the last answer.
std::optional<NewFileChoice> ChooseFileType();

}  // namespace vurl
