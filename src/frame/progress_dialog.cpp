/*
 * Runs the dialog that shows the progress of long work and lets the user cancel it. The work
 * reports texts and steps, which are painted at once, and calls PumpBuildMessage now and then so
 * that the Cancel button is noticed. Open dialogs form a chain through previous_, and the newest
 * gets the input.
 */
#include "frame/progress_dialog.h"

#include <algorithm>
#include <utility>

#include "base/win/drawing.h"
#include "base/win/window.h"
#include "resources/commands.h"
#include "resources/progress.h"

namespace vurl {
namespace {

// The head of the chain. Null while no progress dialog is open.
ProgressDialog* current;

}  // namespace

ProgressDialog::ProgressDialog(const char* resource, int totalSteps)
    : Dialog(resource, IDOK, IDC_PROGRESS_CANCEL),
      previous_(std::exchange(current, this)),
      total_(totalSteps) {
    // Comes last, when all members are set, because opening the window already sends it messages.
    Open();
}

ProgressDialog::~ProgressDialog() {
    // Puts back the dialog that was newest before this one, so dialogs must be destroyed in the
    // reverse order of their creation.
    current = previous_;
}

ProgressDialog* ProgressDialog::Current() {
    return current;
}

void ProgressDialog::ShowAction(std::string_view text) const {
    Show(IDC_PROGRESS_ACTION, text);
}

void ProgressDialog::ShowFile(std::string_view text) const {
    Show(IDC_PROGRESS_FILE, text);
}

void ProgressDialog::ShowDetail(std::string_view text) const {
    Show(IDC_PROGRESS_DETAIL, text);
}

void ProgressDialog::Show(int id, std::string_view text) const {
    // A form need not have every one of these fields; a text for a missing one is dropped.
    if (const Control item = Item(id); item.Handle()) {
        item.SetText(text);
        // The working thread may not pump messages for some time, so the field is painted now.
        UpdateWindow(item.Handle());
    }
}

void ProgressDialog::Step() {
    ++done_;
    if (const HWND bar = Item(IDC_PROGRESS_BAR).Handle())
        RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

std::optional<LRESULT> ProgressDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DRAWITEM: DrawBar(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case WM_COMMAND:
            // Only the button stops the work; Escape, which the dialog turns into IDCANCEL, does not.
            if (LOWORD(wParam) == IDCANCEL) return TRUE;
            return std::nullopt;
        case WM_CLOSE:
            // Closing the window does not stop the work.
            PostMessageA(MainWindow(), WM_COMMAND, DestroyDialogCommand, reinterpret_cast<LPARAM>(Handle()));
            // A value, even 0, marks the message as handled; nullopt leaves it to the usual
            // handling.
            return 0;
        default: return std::nullopt;
    }
}

void ProgressDialog::DrawBar(const DRAWITEMSTRUCT& bar) const {
    RECT done = bar.rcItem;
    RECT rest = bar.rcItem;
    // For a bar 200 wide with 3 of 8 steps done, MulDiv(200, 3, 8) puts the border at 75. Steps
    // beyond the total leave the bar full, and a total of 0 leaves it empty and avoids a division
    // by zero.
    done.right = rest.left = total_ > 0 ? MulDiv(Width(bar.rcItem), std::min(done_, total_), total_) : 0;
    FillWithColor(bar.hDC, done, kRed);
    FillRect(bar.hDC, &rest, GetSysColorBrush(COLOR_WINDOW));
}

bool PumpBuildMessage() {
    MSG message;
    // Taking a mouse message can let the window below set its own cursor, so the one shown during
    // the work is remembered and put back.
    const HCURSOR cursor = GetCursor();
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return false;
    SetCursor(cursor);
    DispatchDuringWork(message);
    return true;
}

// What is neither for the newest dialog nor a WM_PAINT is dropped, not put off until the work
// ends.
void DispatchDuringWork(MSG& message) {
    const HWND dialog = current ? current->Handle() : nullptr;
    if (dialog && (message.hwnd == dialog || IsChild(dialog, message.hwnd))) {
        // IsDialogMessageA sends on what it handles by itself, so dispatching again after true
        // would deliver the message twice.
        if (!IsDialogMessageA(dialog, &message)) DispatchMessageA(&message);
    } else if (message.message == WM_PAINT) {
        // A WM_PAINT stays pending until its window has painted. If it were dropped, PeekMessageA
        // would return it again and again, and a loop that pumps until nothing is left would not
        // end.
        DispatchMessageA(&message);
    }
}

}  // namespace vurl
