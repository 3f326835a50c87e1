/*
 * Asks for a printer, then prints an editor's text as one document while a small dialog offers to
 * cancel. The work runs on the calling thread, so waiting messages are handled in between, after
 * each drawn page and whenever GDI calls the abort procedure. Cancelling only sets a flag in the
 * dialog; the page loop sees it and gives up, and the document is then aborted. A cancelled job
 * ends silently, and a failed one is reported.
 */
#include "editor/printing.h"

#include <commdlg.h>

#include "base/win/guard.h"
#include "base/win/handles.h"
#include "editor/page_printer.h"
#include "frame/dialog.h"
#include "frame/message_boxes.h"
#include "frame/source_style.h"
#include "resources/editor.h"

namespace vurl {
namespace {

using UniqueGlobal = Unique<HGLOBAL, GlobalFree>;

// The dialog's page fields are 16 bits wide, and this is the most they hold.
constexpr WORD kHighestPage = 65535;

// It stands while pages are made, and keeps the user out of the main window.
class AbortDialog final : public Dialog {
public:
    explicit AbortDialog(std::string_view path) : Dialog("ABORTPRNT", IDOK, IDC_PRINT_CANCEL) {
        Open();
        Item(IDC_PRINT_FILE).SetText(path);
        EnableWindow(MainWindow(), FALSE);
        // From here on PrintAbort handles messages and can report a cancel.
        current = this;
    }
    // The main window is enabled before the base class is destroyed, because Windows can hand
    // activation back only to an enabled window.
    ~AbortDialog() override {
        current = nullptr;
        EnableWindow(MainWindow(), TRUE);
    }

    // Null except while a document is being printed. It has room for one dialog at a time.
    static inline AbortDialog* current;
    bool cancelled = false;

private:
    // Leaves the dialog open; it goes when PrintDocument returns.
    void OnCancel() override { cancelled = true; }
};

// GDI calls this during a job and carries on as long as the result is not zero.
BOOL CALLBACK AbortProc(HDC, int) noexcept {
    return Guard(PrintAbort);
}

struct Printer {
    UniqueDc dc;  // null when the user has cancelled
    int firstPage = 1;
    int lastPage = INT_MAX;
    bool selection = false;
};

Printer AskForPrinter(bool hasSelection) {
    // Copies and collating are left to the printer driver, so the pages are sent once and nCopies
    // is not read back.
    PRINTDLGA request{.lStructSize = sizeof request,
                      .hwndOwner = MainWindow(),
                      .Flags = PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE,
                      .nFromPage = 1,
                      .nToPage = 1,
                      .nMinPage = 1,
                      .nMaxPage = kHighestPage,
                      .nCopies = 1};
    request.Flags |= hasSelection ? PD_SELECTION : PD_NOSELECTION;
    // Also zero when the dialog fails, which is then treated like a cancel.
    if (!PrintDlgA(&request)) return {};
    // The dialog hands these two memory blocks to its caller. Nothing here reads them, and they
    // are freed on return.
    const UniqueGlobal mode{request.hDevMode};
    const UniqueGlobal names{request.hDevNames};
    if (request.Flags & PD_PAGENUMS) return {UniqueDc{request.hDC}, request.nFromPage, request.nToPage};
    return {.dc = UniqueDc{request.hDC}, .selection = (request.Flags & PD_SELECTION) != 0};
}

enum class Outcome { Printed, Cancelled, Failed };

Outcome PrintDocument(const EditRecord& edit, const Printer& printer) {
    const HDC dc = printer.dc.get();
    // Stands until the document has been ended or aborted below.
    AbortDialog dialog{edit.path};
    const bool whole = PrintPages(
        edit.control, {.dc = dc,
                       .page = {GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)},
                       .header = edit.path,
                       .fontSize = SourceFontSize(),
                       .firstPage = printer.firstPage,
                       .lastPage = printer.lastPage,
                       .text = printer.selection ? std::optional{edit.control.Selection()} : std::nullopt,
                       .startPage = [dc] { return StartPage(dc) > 0; },
                       .endPage = [dc] { return PrintAbort() && EndPage(dc) > 0; }});
    // The flag is looked at again because a cancel can arrive while the last page is being ended,
    // after its own check.
    if (whole && !dialog.cancelled) return EndDoc(dc) > 0 ? Outcome::Printed : Outcome::Failed;
    AbortDoc(dc);
    return dialog.cancelled ? Outcome::Cancelled : Outcome::Failed;
}

}  // namespace

void PrintEditFile(const EditRecord& edit) {
    const Printer printer = AskForPrinter(edit.control.HasSelection());
    if (!printer.dc) return;
    // Must come before StartDocA. No dialog exists yet at that point, so the procedure simply
    // answers that printing may go on.
    SetAbortProc(printer.dc.get(), AbortProc);
    const DOCINFOA document{.cbSize = sizeof document, .lpszDocName = "Printing"};
    if (StartDocA(printer.dc.get(), &document) <= 0) {
        VurlError("Can not start printer document.");
    } else if (PrintDocument(edit, printer) == Outcome::Failed) {
        VurlMultError("Can not print ", edit.path);
    }
}

bool PrintAbort() {
    const AbortDialog* dialog = AbortDialog::current;
    if (!dialog) return true;
    // Takes the messages of all windows of this thread until none wait. The flag is tested before
    // each one, since the message just handled may have been the cancel.
    for (MSG message; !dialog->cancelled && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
        // Gives the modeless dialog its keyboard handling, such as Tab and Escape.
        if (IsDialogMessageA(dialog->Handle(), &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return !dialog->cancelled;
}

}  // namespace vurl
