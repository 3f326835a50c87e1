// A Make with nothing to do against reading the project once, a long error file against a short one,
// and a build whose tool floods the error file against reading that file.

#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "base/win/files.h"
#include "resources/progress.h"
#include "tests/bench/bench.h"
#include "tests/scenarios/build/build_support.h"
#include "tests/scenarios/driver/ide.h"

namespace vurl::test {
namespace {

constexpr int kHeaders = 100;
constexpr int kIncludesInSource = 8;
constexpr int kFilesInGroup = 100;

using Clock = std::chrono::steady_clock;

Clock::time_point linkStart;

LRESULT CALLBACK WatchForLink(int code, WPARAM wParam, LPARAM lParam) {
    const auto& call = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (call.message == WM_SETTEXT &&
        std::string_view{reinterpret_cast<const char*>(call.lParam)}.starts_with("qlnk "))
        linkStart = Clock::now();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::string HeaderName(int number) {
    return CatStrings("header", number % kHeaders, ".h");
}

std::string SourceBase(int number) {
    return CatStrings("src\\", number / kFilesInGroup, "\\file", number);
}

std::string Filler(int lines) {
    std::string text;
    for (int line = 0; line < lines; ++line) text += CatStrings("extern int sensor_value_", line, ";\r\n");
    return text;
}

std::string WriteBuiltProject(const Ide& ide, int files) {
    Profile project{"[Project]\nVURLREV=4\nIncPath=inc\n[Linker]\nInCmd=big.lkf\n"};
    ide.Write("big.lkf", "");
    const std::string filler = Filler(200);
    for (int header = 0; header < kHeaders; ++header) ide.Write("inc\\" + HeaderName(header), filler);
    for (int file = 0; file < files; ++file) {
        std::string includes;
        for (int n = 0; n < kIncludesInSource; ++n)
            includes += "#include \"" + HeaderName(file + n) + "\"\r\n";
        ide.Write(SourceBase(file) + ".c", includes + filler);
        ide.Write(SourceBase(file) + ".o", "");

        const int group = file / kFilesInGroup + 1;
        project.Write("Groups", CatStrings(group), CatStrings("Group", 1000 + group));
        project.Write(CatStrings("GROUP", group, "FILES"), CatStrings(file % kFilesInGroup + 1),
                      SourceBase(file) + ".c");
    }
    ide.Write("big.prjn16", project.Text());
    return ide.Path("big.prjn16");
}

void ReadProjectOnce(int files) {
    const auto read = [](const std::string& path) {
        if (!ModificationTime(path) || !ReadWholeFile(path)) Fail("cannot read " + path);
    };
    for (int header = 0; header < kHeaders; ++header) read("inc\\" + HeaderName(header));
    for (int file = 0; file < files; ++file) {
        read(SourceBase(file) + ".c");
        if (!ModificationTime(SourceBase(file) + ".o")) Fail("an object is missing");
    }
}

// From the command until the progress dialog is given the linker's command line.
double TimeToLink(Ide& ide) {
    Clock::time_point start;
    ide.Do([&, window = ide.MainWindow()] {
        const HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchForLink, nullptr, GetCurrentThreadId());
        start = Clock::now();
        SendMessageA(window, WM_COMMAND, IDM_MAKE, 0);
        UnhookWindowsHookEx(hook);
    });
    if (linkStart < start || Contains(ide.Read(".Vurl_Temp\\VURLBLD.BAT"), "qcn16"))
        Fail("the Make did more than link");
    return std::chrono::duration<double, std::milli>(linkStart - start).count();
}

template <int kFiles>
void NoopMake() {
    Ide ide;
    ide.Start(WriteBuiltProject(ide, kFiles));
    Compare(
        CatStrings("noop-make-", kFiles), [&] { return TimeToLink(ide); },
        [] { return Time([] { ReadProjectOnce(kFiles); }); });
}

double TimeToShowErrors(Ide& ide, int lines) {
    std::string text;
    for (int line = 0; line < lines; ++line)
        text += CatStrings("#error qcn16 main.c:", line + 1, "(4+6) sensor_value_", line, " undefined\r\n");
    ide.Write(".Vurl_Temp\\VURL.ERR", text);
    double time = 0;
    ide.Do([&, window = ide.MainWindow()] {
        time = Time([&] { SendMessageA(window, WM_COMMAND, IDM_SHOW_OUTPUT_PANE, 0); });
    });
    // Showing the pane sets no status: the scroll range of the error window tells its lines.
    SCROLLINFO range{.cbSize = sizeof range, .fMask = SIF_RANGE};
    if (!GetScrollInfo(ide.FindChild("ERRWIN"), SB_VERT, &range) || range.nMax != lines - 1)
        Fail("lines are missing");
    return time;
}

// Linear growth gives a ratio of 1 or less.
void LoadErrors() {
    Ide ide;
    ide.Write("main.c", Filler(10));
    ide.Start();
    ChangeToDirectory(ide.Path(""));
    Compare(
        "load-errors", [&] { return TimeToShowErrors(ide, 100'000); },
        [&] { return 10 * TimeToShowErrors(ide, 10'000); });
}

size_t PeakMemory() {
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize;
}

// The running program of that name, or null.
UniqueHandle FindProcess(std::string_view name) {
    const UniqueHandle snapshot = OwnFile(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 entry{.dwSize = sizeof entry};
    for (bool more = Process32First(snapshot.get(), &entry); more;
         more = Process32Next(snapshot.get(), &entry)) {
        if (EqualsIgnoringCase(entry.szExeFile, name))
            return UniqueHandle{OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID)};
    }
    return nullptr;
}

// A tool writes 100 MiB to its standard error, an error first and last. From the tool's end to the
// build's, the window does not answer.
void FloodErrors() {
    constexpr int kLines = 1 << 20;
    Ide ide;
    ide.Start(WriteSmallProject(ide, CatStrings("[N16 C Compiler]\nCmd=trouble spew ", kLines, '\n')));
    ide.Run(IDM_SHOW_OUTPUT_PANE);
    const size_t before = PeakMemory();
    const auto build = [&] {
        std::atomic<bool> built = false;
        Clock::time_point toolEnd;
        std::thread watch{[&] {
            for (; !built; Sleep(1)) {
                if (const UniqueHandle tool = FindProcess("trouble.exe")) {
                    WaitForSingleObject(tool.get(), INFINITE);
                    toolEnd = Clock::now();
                    return;
                }
            }
        }};
        Clock::time_point buildEnd;
        ide.Do([&, window = ide.MainWindow()] {
            SendMessageA(window, WM_COMMAND, IDM_BUILD, 0);
            buildEnd = Clock::now();
        });
        built = true;
        watch.join();
        if (ide.Status(StatusPart::Errors) != " 2 Error(s), 0 Warnings(s) ")
            Fail("the errors are miscounted");
        if (toolEnd == Clock::time_point{}) Fail("the tool was not seen");
        return std::chrono::duration<double, std::milli>(buildEnd - toolEnd).count();
    };
    const auto read = [&] {
        return Time([&] {
            if (!ReadWholeFile(ide.Path(kErrorFile))) Fail("the error file is missing");
        });
    };
    // The second build replaces the lines of the first in the window.
    build();
    build();
    const double peak = static_cast<double>(PeakMemory() - before) / (1 << 20);
    Compare("flood-errors", build, read, 5);
    std::printf("%-24s %9.1f MB more at the peak, for a file of %.1f MB\n", "flood-errors", peak,
                static_cast<double>(*FileSize(ide.Path(kErrorFile))) / (1 << 20));
}

// From a click on Cancel, with the mouse, until the tool has ended and the abort is told; against the
// same after Cancel's command, which comes through the application's own queue.
void ClickToAbort() {
    Ide ide;
    ide.Start(WriteSmallProject(ide, "[N16 C Compiler]\nCmd=trouble hang\n"));
    const auto cancel = [&](bool withMouse) {
        ide.Begin(IDM_BUILD);
        const DialogWindow progress = ide.Dialog("Build Project");
        ide.WaitFor("the tool to hang", [&] { return ide.Exists("child.id"); });
        const UniqueHandle child{OpenProcess(SYNCHRONIZE, FALSE, std::stoul(ide.Read("child.id")))};
        RemoveFile(ide.Path("child.id"));
        const double time = Time([&] {
            if (withMouse) {
                progress.PressWithMouse(IDC_PROGRESS_CANCEL);
            } else {
                progress.Press(IDC_PROGRESS_CANCEL);
            }
            WaitForSingleObject(child.get(), INFINITE);
            while (!IsWindowVisible(FindWindowA("#32770", "Warning"))) Sleep(1);
        });
        ide.Answer("BUILD Aborted");
        ide.Finish();
        return time;
    };
    Compare(
        "click-to-abort", [&] { return cancel(true); }, [&] { return cancel(false); }, 10);
}

const BenchCase kNoopMake1000{"noop-make-1000", NoopMake<1000>};
const BenchCase kNoopMake5000{"noop-make-5000", NoopMake<5000>};
const BenchCase kLoadErrors{"load-errors", LoadErrors};
const BenchCase kFloodErrors{"flood-errors", FloodErrors};
const BenchCase kClickToAbort{"click-to-abort", ClickToAbort};

}  // namespace
}  // namespace vurl::test
