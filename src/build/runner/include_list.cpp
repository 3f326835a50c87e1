/*
 * Writes the include list text to its fixed file, and tells the user when that fails.
 */
#include "build/runner/include_list.h"

#include "base/win/files.h"
#include "build/tools/driver_options.h"
#include "frame/message_boxes.h"

namespace vurl {

bool WriteIncludeList(std::string_view includePath) {
    const auto text = IncludeListText(includePath);
    // No text means that there is nothing to write, which counts as success.
    if (!text || SafeWriteTextFile(kIncludeListFile, *text)) return true;
    VurlMultError("Can't Open Include List file: ", kIncludeListFile);
    return false;
}

}  // namespace vurl
