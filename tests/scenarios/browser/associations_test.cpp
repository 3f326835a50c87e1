#include <gmock/gmock.h>

#include "base/paths.h"
#include "base/scope_exit.h"
#include "base/win/files.h"
#include "tests/scenarios/driver/editor.h"
#include "tests/scenarios/driver/screen.h"
#include "tests/scenarios/driver/tree.h"

namespace vurl::test {
namespace {

// This process's HKEY_CLASSES_ROOT, which starts empty, for as long as it lives.
class PrivateClasses {
public:
    PrivateClasses() {
        HKEY key = nullptr;
        RegCreateKeyA(HKEY_CURRENT_USER, name_.c_str(), &key);
        const UniqueKey owned{key};
        if (!key || RegOverridePredefKey(HKEY_CLASSES_ROOT, key) != ERROR_SUCCESS)
            Fail("no private registry");
    }
    ~PrivateClasses() {
        RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr);
        RegDeleteTreeA(HKEY_CURRENT_USER, name_.c_str());
    }

    void Set(const char* key, const std::string& value) const {
        RegSetValueA(HKEY_CLASSES_ROOT, key, REG_SZ, value.c_str(), 0);
    }

private:
    std::string name_ = CatStrings("Software\\VurlScenario", GetCurrentProcessId());
};

TEST(Associations, DocumentsGetTheIconAndTheProgramOfTheirType) {
    Ide ide;
    // The stand-in debugger shows its command line in a message box.
    const std::string viewer = ide.Path("my tools\\view.exe");
    ide.Write(viewer, ide.Read(ide.InstallPath("qdebug.exe")));
    // WIN.INI may name a program of any kind: what counts is that it has an icon.
    const std::string command = ide.Path("my tools\\view.com");
    ide.Write(command, ide.Read(viewer));

    const PrivateClasses classes;
    classes.Set(".CMD1", "ByCommand");
    classes.Set("ByCommand\\Shell\\Open\\command", Quoted(viewer) + " \"%1\"");
    classes.Set(".ico1", "ByIcon");
    classes.Set("ByIcon\\DefaultIcon", viewer + ",0");
    classes.Set(".gone1", "Gone");
    classes.Set("Gone\\Shell\\Open\\command", "c:\\gone.exe %1");
    // The registry's program wins over this one for .cmd1.
    WriteProfileStringA("Extensions", "cmd1", (ide.InstallPath("vurl.exe") + " ^.cmd1").c_str());
    WriteProfileStringA("Extensions", "ini1", (command + " ^.ini1").c_str());
    const ScopeExit restore{[] {
        for (const char* key : {"cmd1", "ini1"}) WriteProfileStringA("Extensions", key, nullptr);
    }};

    ide.Write("my notes.cmd1", "");
    ide.Write(
        "p.prjn16",
        "[Project]\nType=APPLICATION\nVURLREV=4\n[PROJ_DOCS]\nNbDocs=5\nDOC0=my notes.cmd1\nDOC1=a.ico1\n"
        "DOC2=a.ini1\nDOC3=a.gone1\nDOC4=a.plain\n");
    ide.SetConfig("OPTIONS", "PREFERENCES", "YES");
    ide.Start(ide.Path("p.prjn16"));

    const Tree files{ide};
    const auto imageOf = [&](const char* name) { return files.Image({"Documentation", name}); };
    for (const char* name : {"my notes.cmd1", "a.ico1", "a.ini1"})
        EXPECT_NE(imageOf(name), imageOf("a.plain")) << name;
    EXPECT_EQ(imageOf("a.gone1"), imageOf("a.plain"));
    ide.Screenshot("associations");

    files.DoubleClick({"Documentation", "my notes.cmd1"});
    HWND box = nullptr;
    ide.WaitFor("the document's program", [&] {
        box = FindWindowA(nullptr, "N16 Debugger (stand-in)");
        return IsWindowVisible(box);
    });
    EXPECT_THAT(DescribeMessageBox(box), testing::HasSubstr(Quoted(viewer) + " \"my notes.cmd1\""));
    PostMessageA(box, WM_CLOSE, 0, 0);
    ide.WaitFor("its end", [&] { return RemoveFile(viewer); });

    // Now that the program is gone, the file is left to an editor, without a word.
    ide.Write("my notes.cmd1", "kept\n");
    files.Choose({"Documentation", "my notes.cmd1"}, IDT_OPEN);
    ide.Finish();
    const Editors editors{ide};
    EXPECT_EQ(editors.ActiveTab(), "my notes.cmd1");
    EXPECT_EQ(editors.Text(), "kept\n");
}

}  // namespace
}  // namespace vurl::test
