// File Grep against listing and reading the same files, and a long result pane against a short one.

#include "resources/search.h"

#include <chrono>
#include <random>

#include "base/paths.h"
#include "base/win/files.h"
#include "tests/bench/bench.h"
#include "tests/scenarios/driver/ide.h"

namespace vurl::test {
namespace {

// Folders times files gives 40 * 50 = 2000, the number that the summary in CompareGrep spells out,
// so these constants and that text must change together.
constexpr int kFolders = 40;
constexpr int kFilesInFolder = 50;
constexpr size_t kFileSize = 25'000;

// It looks like C, and has one line that the searches find.
std::string SourceText(std::mt19937& random) {
    constexpr const char* kWords[] = {"sensor", "timer", "value",  "count",
                                      "relay",  "limit", "status", "watch"};
    const auto name = [&] { return CatStrings(kWords[random() % 8], '_', kWords[random() % 8]); };
    std::string text;
    // The size is tested before a line is added, so a file ends a little above kFileSize and never
    // in the middle of a line.
    while (text.size() < kFileSize) {
        text += CatStrings("    ", name(), " = ", name(), '(', name(), ", ", random() % 1000, ");\r\n");
    }
    // "overflow" is not among kWords, so no random line can hold this name, and the matches number
    // one for each file.
    return text + "    timer_overflow(12);\r\n";
}

using Clock = std::chrono::steady_clock;

// Set by NoteDialogsEnd and read in Grep once the command has returned.
Clock::time_point dialogGone;

LRESULT CALLBACK NoteDialogsEnd(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
    // WM_NCDESTROY is the last message that a window gets, so the clock starts when the dialog is
    // really gone.
    if (message == WM_NCDESTROY) dialogGone = Clock::now();
    return DefSubclassProc(dialog, message, wParam, lParam);
}

// Returns the time from the dialog's end to the results. Closing a dialog can itself take Wine seconds.
double Grep(Ide& ide, std::string_view text, std::string_view summary) {
    std::chrono::duration<double, std::milli> time;
    // SendMessageA returns only when the command has been handled, dialog and search included. The
    // lambda must therefore run while the code below fills in the dialog, and it writes to a local
    // variable that stays alive until Finish.
    ide.BeginDoing([&time, window = ide.MainWindow()] {
        SendMessageA(window, WM_COMMAND, IDM_FILE_GREP, 0);
        time = Clock::now() - dialogGone;
    });
    const DialogWindow dialog = ide.Dialog("File Grep");
    dialog.SetText(IDC_GREP_STRING, text).SetText(IDC_SEARCH_DIRECTORY, ide.Path("tree"));
    dialog.Item(IDC_SEARCH_SUBDIRECTORIES).Check(true);
    dialog.List(IDC_GREP_PATTERNS).SetSelected(*dialog.List(IDC_GREP_PATTERNS).Find("*.c"), true);
    // A window can be subclassed only from the thread that owns it, hence the detour through Do.
    ide.Do([&] { SetWindowSubclass(dialog.Handle(), NoteDialogsEnd, 0, 0); });
    dialog.Press(IDC_SEARCH_OK);
    ide.Finish();
    if (ide.Status(StatusPart::Middle) != summary) Fail(ide.Status(StatusPart::Middle));
    return time.count();
}

void ListAndRead(const std::string& directory) {
    for (const DirectoryEntry& entry : ListDirectory(directory)) {
        const std::string path = JoinPath(directory, entry.name);
        if (entry.isDirectory) {
            ListAndRead(path);
        } else if (!ReadWholeFile(path)) {
            Fail(path);
        }
    }
}

void CompareGrep(std::string_view name, std::string_view text) {
    Ide ide;
    // The fixed seed gives the same texts in every run.
    std::mt19937 random{1};
    for (int file = 0; file < kFolders * kFilesInFolder; ++file) {
        // The remainder deals the files out in turn: 0, 40, 80 and so on go to part0, which makes
        // 50 in each folder.
        ide.Write(CatStrings("tree\\part", file % kFolders, "\\unit", file, ".c"), SourceText(random));
    }
    ide.Start();
    Compare(
        name, [&] { return Grep(ide, text, "2000 Files searched 2000 matches in 2000 Files"); },
        [&] { return Time([&] { ListAndRead(ide.Path("tree")); }); });
}

double ScrollAPaneOf(Ide& ide, int rows) {
    std::string text;
    for (int row = 0; row < rows; ++row) text += "\tcount = limit + 1;\n";
    ide.Write("tree\\rows.c", text);
    Grep(ide, "limit", CatStrings("1 Files searched ", rows, " matches in 1 Files"));

    const HWND pane = ide.FindChild("GREPSRCWIN");
    return Time([&] {
        ide.Do([pane] {
            for (int round = 0; round < 100; ++round) {
                for (const int request : {SB_BOTTOM, SB_PAGEUP, SB_LINEUP, SB_TOP}) {
                    SendMessageA(pane, WM_VSCROLL, request, 0);
                    // Painting at once makes each of the 400 requests cost a repaint; otherwise
                    // Windows would merge them.
                    UpdateWindow(pane);
                }
            }
        });
    });
}

void ComparePanes() {
    Ide ide;
    ide.Start();
    Compare(
        "search-pane", [&] { return ScrollAPaneOf(ide, 200'000); }, [&] { return ScrollAPaneOf(ide, 100); });
}

const BenchCase kGrepPlain{"grep-plain", [] { CompareGrep("grep-plain", "timer_overflow"); }};
const BenchCase kGrepPattern{"grep-pattern", [] { CompareGrep("grep-pattern", "timer_[a-z]^([0-9]^);$"); }};
const BenchCase kSearchPane{"search-pane", ComparePanes};

}  // namespace
}  // namespace vurl::test
