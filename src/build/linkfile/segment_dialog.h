#pragma once

#include <windows.h>

#include <optional>

#include "base/text.h"
#include "build/linkfile/segment_definition.h"

namespace vurl {

// Lets the user change a segment, or define a new one. The lists offer what the lines of the link file
// hold. Nothing after Cancel.
std::optional<SegmentDefinition> AskSegment(HWND owner, const StringList& linkFile,
                                            const std::optional<SegmentDefinition>& segment);

}  // namespace vurl
