/*
 * Finds a process's windows by enumeration, and copies screen pixels into the bytes of a BMP file.
 * The top-level windows are filtered by process and visibility, a message box is picked from them
 * by its child controls, and its caption and text are then read from that window. Nothing is kept
 * between calls, so a result is a snapshot, and a window in it may be gone when it is used.
 */
#include "tests/scenarios/driver/screen.h"

#include <algorithm>

#include "base/text.h"
#include "base/win/drawing.h"
#include "base/win/handles.h"
#include "base/win/window.h"

namespace vurl::test {
namespace {

constexpr int kMessageTextId = 0xFFFF;

BOOL CALLBACK Collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// It has a text, perhaps an icon, and nothing else but the standard buttons.
bool IsMessageBox(HWND window) {
    if (!IsDialog(window) || !GetDlgItem(window, kMessageTextId)) return false;
    int statics = 0;
    for (const HWND child : ChildWindows(window)) {
        const std::string name = WindowClassName(child);
        statics += name == "Static";
        // The standard buttons have identifiers from IDOK (1) to IDCONTINUE (11). A button with a
        // higher one, or a child of another class, shows that this is another kind of dialog.
        if (name != "Static" && (name != "Button" || GetDlgCtrlID(child) > IDCONTINUE)) return false;
    }
    return statics <= 2;
}

template <typename Header>
std::string_view BytesOf(const Header& header) {
    return {reinterpret_cast<const char*>(&header), sizeof header};
}

}  // namespace

std::vector<HWND> TopWindows(DWORD processId) {
    std::vector<HWND> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [processId](HWND window) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        return owner != processId || !IsWindowVisible(window);
    });
    return windows;
}

std::vector<HWND> ChildWindows(HWND parent) {
    std::vector<HWND> windows;
    if (parent) EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

bool IsDialog(HWND window) {
    return WindowClassName(window) == "#32770";
}

HWND FindMessageBox(DWORD processId) {
    const std::vector<HWND> windows = TopWindows(processId);
    const auto box = std::ranges::find_if(windows, IsMessageBox);
    return box == windows.end() ? nullptr : *box;
}

std::string DescribeMessageBox(HWND box) {
    return CatStrings(WindowText(box), ": ", WindowText(GetDlgItem(box, kMessageTextId)));
}

std::string CaptureScreen(const RECT& rect) {
    // A positive height makes a bottom-up bitmap, which is the row order of a BMP file, so the
    // pixels can be written out as they lie in memory.
    const BITMAPINFO info{{sizeof info.bmiHeader, Width(rect), Height(rect), 1, 24, BI_RGB}};
    const ClientDc screen{nullptr};
    void* pixels = nullptr;
    const UniqueBitmap bitmap{CreateDIBSection(screen, &info, DIB_RGB_COLORS, &pixels, nullptr, 0)};
    const UniqueDc dc{CreateCompatibleDC(screen)};
    const auto selected = Select(dc.get(), bitmap.get());
    BitBlt(dc.get(), 0, 0, Width(rect), Height(rect), screen, rect.left, rect.top, SRCCOPY);

    // Each row is padded to a multiple of four bytes: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4
    // makes that 16.
    const DWORD size = (Width(rect) * 3 + 3) / 4 * 4 * Height(rect);
    const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof info.bmiHeader;
    const BITMAPFILEHEADER header{MAKEWORD('B', 'M'), offset + size, 0, 0, offset};
    return CatStrings(BytesOf(header), BytesOf(info.bmiHeader),
                      std::string_view{static_cast<char*>(pixels), size});
}

}  // namespace vurl::test
