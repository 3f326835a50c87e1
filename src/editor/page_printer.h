// Lays a control's text out in pages, on any device context.
#pragma once

#include <windows.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>

#include "editor/scintilla.h"

namespace vurl {

struct PrintJob {
    HDC dc = nullptr;
    SIZE page{};  // the printable area, in the device's pixels
    std::string header;
    int fontSize = 0;  // of the header and the footer, in tenths of a point
    int firstPage = 1;
    int lastPage = INT_MAX;
    std::optional<TextRange> text;  // the whole text when not given

    // Called around each page that is drawn; false ends the job.
    std::function<bool()> startPage;
    std::function<bool()> endPage;
};

// False when the job was ended before its last page.
[[nodiscard]] bool PrintPages(ScintillaControl control, const PrintJob& job);

}  // namespace vurl
