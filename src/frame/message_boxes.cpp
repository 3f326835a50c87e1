/*
 * Shows messages and questions, all through ShowBox, which makes the box task-modal and puts the
 * focus back afterwards. The other functions choose title, buttons and icon, and turn the button
 * pressed into their own kind of answer.
 */
#include "frame/message_boxes.h"

#include <windows.h>

#include "base/win/files.h"

namespace vurl {
namespace {

constexpr UINT kAlert = MB_ICONEXCLAMATION | MB_SETFOREGROUND;

// Blocks until the user answers, and returns the button's ID, or 0 when the box could not be
// shown.
int ShowBox(std::string_view title, std::string_view text, UINT style) {
    // A box without an owner does not give the focus back by itself.
    const HWND focus = GetFocus();
    // A view need not end in a terminator, which MessageBoxA requires, so both texts are copied;
    // the copies live until the call returns.
    const int result =
        MessageBoxA(nullptr, std::string{text}.c_str(), std::string{title}.c_str(), style | MB_TASKMODAL);
    // The window may have been destroyed while the box was up. A null focus fails this test too.
    if (IsWindow(focus)) SetFocus(focus);
    return result;
}

}  // namespace

int VurlError(std::string_view text) {
    return ShowBox("Error", text, MB_OK | kAlert);
}

int VurlWarning(std::string_view text) {
    return ShowBox("Warning", text, MB_OK | kAlert);
}

int VurlInfo(std::string_view text) {
    return ShowBox("Vurl", text, MB_OK | MB_ICONINFORMATION);
}

void VurlBeep() {
    constexpr UINT kSimpleBeep = 0xFFFFFFFF;
    MessageBeep(kSimpleBeep);
}

Answer AskYesNoCancel(std::string_view title, std::string_view text) {
    switch (ShowBox(title, text, MB_YESNOCANCEL | kAlert)) {
        case IDYES: return Answer::Yes;
        case IDCANCEL: return Answer::Cancel;
        // Takes IDNO, and also the 0 of a box that could not be shown.
        default: return Answer::No;
    }
}

bool AskYesNo(std::string_view title, std::string_view text) {
    return ShowBox(title, text, MB_YESNO | kAlert) == IDYES;
}

bool AskOkCancel(std::string_view title, std::string_view text) {
    return ShowBox(title, text, MB_OKCANCEL | kAlert) != IDCANCEL;
}

// The question is put only when the file exists, since || stops at the first true operand.
bool MayOverwrite(std::string_view path, std::string_view complaint) {
    return !FileExists(path) || VurlQuestion("Save As", complaint, "Overwrite it ??");
}

void ShowAccessError(std::string_view name, std::string_view detail) {
    VurlMultError("Can't Access File: ", name, detail, "Check access rights ..... ");
}

}  // namespace vurl
