#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "build/linkfile/segment_definition.h"

namespace vurl {

// Lets the user change a segment, or define a new one. The lists offer what the text of the link file
// holds. Nothing after Cancel.
std::optional<SegmentDefinition> AskSegment(HWND owner, std::string_view linkFile,
                                            const std::optional<SegmentDefinition>& segment);

}  // namespace vurl
