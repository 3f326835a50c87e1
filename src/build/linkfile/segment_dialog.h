#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "build/linkfile/segment_definition.h"

namespace vurl {

// Lets the user change a segment, or define one when it has no input yet. The lists offer what the
// text of the link file holds. Nothing after Cancel.
std::optional<SegmentDefinition> AskSegment(HWND owner, std::string_view linkFile, SegmentDefinition segment);

}  // namespace vurl
