// Opening, marking and saving a large project, and adding a directory of sources to one.

#include <chrono>

#include "base/paths.h"
#include "base/win/files.h"
#include "base/win/window.h"
#include "tests/bench/bench.h"
#include "tests/scenarios/driver/screen.h"
#include "tests/scenarios/driver/tree.h"

namespace vurl::test {
namespace {

constexpr int kSizes[] = {1000, 5000};
constexpr int kHeaders = 100;
constexpr int kFilesInGroup = 250;

std::string IncludesAndCode(int seed, int includes) {
    std::string text;
    for (int line = 1; line <= includes; ++line) {
        text += CatStrings("#include \"shared", (seed + line * 7) % kHeaders, ".h\"\r\n");
    }
    for (int line = 0; line < 100; ++line) text += CatStrings("extern int value", seed, '_', line, ";\r\n");
    return text;
}

struct Generated {
    std::string projectFile;
    StringList texts;  // the sources and headers
    StringList objects;
};

// Everything is up to date, so that every source and header has to be read. Each group has a folder.
Generated GenerateProject(const Ide& ide, int files) {
    const std::string root = ide.Path(CatStrings("project", files));
    Generated made{JoinPath(root, "large.prjn16")};
    const auto write = [&](StringList& list, const std::string& name, const std::string& text) {
        ide.Write(list.emplace_back(JoinPath(root, name)), text);
    };
    for (int header = 0; header < kHeaders; ++header) {
        write(made.texts, CatStrings("inc\\shared", header, ".h"), IncludesAndCode(header, 3));
    }
    Profile profile{"[Project]\nVURLREV=4\nIncPath=inc\nObjDir=obj\n"};
    for (int file = 0; file < files; ++file) {
        const int group = file / kFilesInGroup + 1;
        const std::string source = CatStrings("part", group, "\\source", file, ".c");
        profile.Write("Groups", std::to_string(group), CatStrings("Part", group));
        profile.Write(CatStrings("GROUP", group, "FILES"), std::to_string(file % kFilesInGroup + 1), source);
        write(made.texts, source, IncludesAndCode(file, 8));
        write(made.objects, CatStrings("obj\\source", file, ".o"), "");
    }
    ide.Write(made.projectFile, profile.Text());
    return made;
}

void ReadAll(const StringList& paths) {
    for (const std::string& path : paths) {
        if (!ReadWholeFile(path)) Fail(path);
    }
}

void ReadTimes(const StringList& paths) {
    for (const std::string& path : paths) {
        if (!ModificationTime(path)) Fail(path);
    }
}

// Into a hidden tree, in folders that keep the lists of siblings short.
double TimeInsertions(size_t count) {
    const UniqueWindow tree{
        CreateWindowA(WC_TREEVIEWA, "", WS_POPUP, 0, 0, 300, 500, nullptr, nullptr, nullptr, nullptr)};
    if (!tree) Fail("there is no tree view");
    return Time([&] {
        HTREEITEM folder = nullptr;
        for (size_t index = 0; index < count; ++index) {
            std::string label = CatStrings("source", index, ".c");
            const bool isFolder = index % kFilesInGroup == 0;
            TVINSERTSTRUCTA item{.hParent = isFolder ? TVI_ROOT : folder, .hInsertAfter = TVI_LAST};
            item.item = {.mask = TVIF_TEXT, .pszText = label.data()};
            const auto made = reinterpret_cast<HTREEITEM>(SendPointer(tree.get(), TVM_INSERTITEMA, 0, &item));
            if (isFolder) folder = made;
        }
    });
}

size_t ItemCount(Ide& ide) {
    return SendMessageA(Tree{ide}.Handle(), TVM_GETCOUNT, 0, 0);
}

// On the application's thread, so that the driver's polling is not counted.
double TimeCommand(Ide& ide, int command) {
    double time = 0;
    ide.Do([&time, command, window = ide.MainWindow()] {
        time = Time([=] { SendMessageA(window, WM_COMMAND, command, 0); });
    });
    return time;
}

double Open(Ide& ide, const std::string& projectFile) {
    ide.Run(IDM_CLOSE_PROJECT);
    ide.SetConfig("Projects", "1", projectFile);
    return TimeCommand(ide, IDM_RECENT_FIRST);
}

void OpenProject() {
    Ide ide;
    ide.Start();
    for (const int files : kSizes) {
        const Generated project = GenerateProject(ide, files);
        Open(ide, project.projectFile);
        if (Tree{ide}.Kind({"Source Files"}) != TreeItemKind::SourceFiles) Fail("a source is out of date");
        const size_t items = ItemCount(ide);
        const auto readFiles = [&] {
            ReadAll(project.texts);
            ReadTimes(project.texts);
            ReadTimes(project.objects);
        };
        Compare(
            CatStrings("open-project ", files), [&] { return Open(ide, project.projectFile); },
            [&] { return Time(readFiles) + TimeInsertions(items); });
    }
}

void WriteKeyByKey(std::string_view profileText, const std::string& path) {
    RemoveFile(path);
    std::string section;
    for (const std::string_view line : SplitLines(profileText)) {
        if (line.starts_with('[')) {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const std::string key{line.substr(0, line.find('='))};
        const std::string value{line.substr(key.size() + 1)};
        if (!WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path.c_str()))
            Fail(path);
    }
}

// Here the floor is the slow way, so the ratio is to be small.
void SaveProject() {
    Ide ide;
    const Generated project = GenerateProject(ide, kSizes[0]);
    ide.Start(project.projectFile);
    ide.Run(IDM_SAVE_PROJECT);
    const std::string text = ide.Read(project.projectFile);
    Compare(
        "save-project", [&] { return TimeCommand(ide, IDM_SAVE_PROJECT); },
        [&] { return Time([&] { WriteKeyByKey(text, ide.Path("slow.ini")); }); }, 3);
}

using Clock = std::chrono::steady_clock;

Clock::time_point questionGone;
Clock::time_point dropDone;

// Keeps the question, and the driver's waiting, out of the time.
LRESULT CALLBACK WatchDrop(int code, WPARAM wParam, LPARAM lParam) {
    const auto& call = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (call.message == WM_DESTROY && IsDialog(call.hwnd)) questionGone = Clock::now();
    if (call.message == WM_DROPFILES) dropDone = Clock::now();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

double DropDirectory(Ide& ide, const std::string& directory, size_t files) {
    ide.Write("empty.prjn16", "[Project]\nVURLREV=4\n");
    Open(ide, ide.Path("empty.prjn16"));
    const size_t before = ItemCount(ide);
    Tree{ide}.Drop({directory});
    ide.Answer("Add All Files from ");
    ide.Finish();
    const double time = std::chrono::duration<double, std::milli>(dropDone - questionGone).count();
    if (ItemCount(ide) < before + files) Fail("files are missing");
    ide.Run(IDM_SAVE_PROJECT);
    return time;
}

void AddFiles() {
    Ide ide;
    ide.Start();
    ide.Do([] { SetWindowsHookExA(WH_CALLWNDPROCRET, WatchDrop, nullptr, GetCurrentThreadId()); });
    for (const int files : kSizes) {
        const std::string directory = ide.Path(CatStrings("drop", files));
        StringList sources;
        for (int file = 0; file < files; ++file) {
            ide.Write(sources.emplace_back(CatStrings(directory, "\\source", file, ".c")),
                      IncludesAndCode(file, 8));
        }
        Compare(
            CatStrings("add-files ", files), [&] { return DropDirectory(ide, directory, files); },
            [&] { return Time([&] { ReadAll(sources); }) + TimeInsertions(files); });
    }
}

double MarkEveryFile(Ide& ide, const std::string& projectFile) {
    Open(ide, projectFile);
    const Tree files{ide};
    files.Expand({"Source Files", "Part1"});
    files.Popup({}).Dismiss();
    double time = 0;
    ide.Do([&time, host = GetParent(files.Handle())] {
        time = Time([=] { SendMessageA(host, WM_COMMAND, IDT_MARK_ALL, 0); });
    });
    if (files.Kind({"Source Files"}) != TreeItemKind::MarkedSourceFiles) Fail("nothing is marked");
    return time;
}

void MarkAll() {
    Ide ide;
    ide.Start();
    for (const int files : kSizes) {
        const Generated project = GenerateProject(ide, files);
        Compare(
            CatStrings("mark-all ", files), [&] { return MarkEveryFile(ide, project.projectFile); },
            [&] { return TimeInsertions(files); }, 3);
    }
}

const BenchCase kOpenProject{"open-project", OpenProject};
const BenchCase kSaveProject{"save-project", SaveProject};
const BenchCase kAddFiles{"add-files", AddFiles};
const BenchCase kMarkAll{"mark-all", MarkAll};

}  // namespace
}  // namespace vurl::test
