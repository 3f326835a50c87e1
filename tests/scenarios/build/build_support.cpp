/*
 * Writes a project of one source file for the build scenarios, reads back the script that a build
 * has generated, and stops a tool that hangs. The script is read from the project's .Vurl_Temp
 * directory, so the readers need a build to have got as far as writing it.
 */
#include "tests/scenarios/build/build_support.h"

#include "base/win/files.h"
#include "resources/progress.h"

namespace vurl::test {

std::string WriteSmallProject(const Ide& ide, std::string_view sections) {
    if (!SafeCopyFile(ModuleDirectory(nullptr) + "tools\\trouble.exe", ide.InstallPath("trouble.exe")))
        Fail("cannot install trouble.exe");
    ide.Write("main.c", "void main(void) {}\n");
    ide.Write("small.lkf", "\"main.o\"\n");
    // The caller's sections come first because the first of two equal keys counts: "Cmd=trouble
    // hang" from the caller hides the "Cmd=qcn16" below. The line break after them closes a last
    // line that has none.
    ide.Write("small.prjn16", CatStrings(sections,
                                         "\n[Project]\nType=APPLICATION\nVURLREV=4\nExecName=small.n16\n"
                                         "[N16 C Compiler]\nCmd=qcn16\n"
                                         "[Linker]\nOutputFile=small.n16\nInCmd=small.lkf\n"
                                         "[Files]\n1=main.c\n"));
    return ide.Path("small.prjn16");
}

StringList ScriptCommands(const Ide& ide) {
    const std::string script = ide.Read(".Vurl_Temp\\VURLBLD.BAT");
    StringList commands;
    for (const std::string_view line : SplitLines(script)) {
        if (!line.starts_with("REM")) commands.emplace_back(line);
    }
    return commands;
}

StringList ScriptPrograms(const Ide& ide) {
    StringList programs = ScriptCommands(ide);
    // For a line without a blank find returns npos, and substr then keeps the whole line.
    for (std::string& line : programs) line = line.substr(0, line.find(' '));
    return programs;
}

void CancelHangingTool(Ide& ide, std::string_view caption, std::string_view warning) {
    ide.WaitFor("the tool to hang", [&] { return ide.Exists("child.id"); });
    // The handle is opened while the child runs, and it stays valid for waiting after the child
    // has ended.
    const UniqueHandle child{OpenProcess(SYNCHRONIZE, FALSE, std::stoul(ide.Read("child.id")))};
    if (!child) Fail("the tool has started no child");
    // Lets a second call in the same test wait for a new child instead of finding this one's
    // number.
    RemoveFile(ide.Path("child.id"));

    // Escape, which the dialog turns into IDCANCEL, must not stop the tool. The key is taken with the
    // message after the first action; had it stopped the tool, the child would be gone before the third.
    const DialogWindow dialog = ide.Dialog(caption);
    ide.Do([button = dialog.Item(IDC_PROGRESS_CANCEL).Handle()] {
        PostMessageA(button, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    ide.Do([] {});
    ide.Do([] {});
    // A timeout of 0 does not wait: it asks whether the child is still running.
    if (WaitForSingleObject(child.get(), 0) != WAIT_TIMEOUT) Fail("Escape has stopped the tool");

    dialog.Press(IDC_PROGRESS_CANCEL);
    ide.Answer(warning);
    ide.Finish();
    ide.WaitFor("the tool's child to end",
                [&] { return WaitForSingleObject(child.get(), 0) == WAIT_OBJECT_0; });
}

}  // namespace vurl::test
