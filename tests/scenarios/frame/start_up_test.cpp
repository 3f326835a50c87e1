/*
 * Checks how the IDE starts: its splash window, the errors that end a start, and the treatment of
 * configuration files in different encodings. The failure tests damage an installation before
 * launching it, answer the expected boxes in their order, and compare the exit code. Table rows go
 * through ExpectFailure, which makes a new Ide for each one, so that no damage carries over to the
 * next. The encoding tests also read the file back, to see what a start or a save has made of it.
 */
#include <gtest/gtest.h>

#include "base/win/files.h"
#include "base/win/window.h"
#include "tests/scenarios/driver/ide.h"
#include "tests/scenarios/driver/screen.h"

namespace vurl::test {
namespace {

// One way to damage an installation, with the boxes it must lead to, in the order in which they
// come up.
struct Damage {
    std::string file;
    std::optional<std::string> contents;  // nothing: the file is missing
    StringList messages;
    int exitCode = 0;
};

void ExpectFailure(const Damage& damage) {
    SCOPED_TRACE(damage.file);
    Ide ide;
    ASSERT_TRUE(RemoveFile(ide.InstallPath(damage.file)));
    // An empty string is not the same as no contents: QPRD.OPT with "" is there but empty, while a
    // row with {} leaves its file removed.
    if (damage.contents) ide.Write(ide.InstallPath(damage.file), *damage.contents);
    ide.Launch();
    for (const std::string& message : damage.messages) EXPECT_EQ(ide.Answer(message), "Error: " + message);
    EXPECT_EQ(ide.WaitForExit(), damage.exitCode);
}

TEST(StartUp, ShowsTheSplashUntilTheMainWindowIsReady) {
    Ide ide;
    ide.SetConfig("OPTIONS", "PREFERENCES", "NO");
    // Taken before the start, so that the time measured at the end covers the whole life of the
    // splash.
    const ULONGLONG begun = GetTickCount64();
    ide.BeginStart();
    HWND splash = nullptr;
    ide.WaitFor("the splash", [&] {
        // Its text would be asked of a thread that is busy starting.
        for (const HWND window : TopWindows(GetCurrentProcessId())) {
            // WS_CAPTION consists of two bits, one of which is WS_BORDER. Comparing with the whole
            // mask still accepts a splash that has just a border.
            if (IsDialog(window) && (GetWindowLongA(window, GWL_STYLE) & WS_CAPTION) != WS_CAPTION)
                splash = window;
        }
        return splash != nullptr;
    });
    ide.Screenshot("splash", splash);
    const HWND owner = GetWindow(splash, GW_OWNER);
    EXPECT_EQ(WindowClassName(owner), "VURL");
    EXPECT_FALSE(IsWindowVisible(owner));
    const RECT place = WindowRect(splash);
    const RECT desktop = WindowRect(GetDesktopWindow());
    // Left plus right is twice the middle, and the desktop begins at 0, so a centered window gives
    // the desktop's right edge. The 1 allows for an odd number of pixels.
    EXPECT_NEAR(place.left + place.right, desktop.right, 1);
    EXPECT_NEAR(place.top + place.bottom, desktop.bottom, 1);

    // Called to wait for the main window; its result is not needed. From then on the splash must
    // be gone.
    ide.MainWindow();
    EXPECT_FALSE(IsWindow(splash));
    EXPECT_GE(GetTickCount64() - begun, 2500u) << "without the file associations the splash lingers";
    ide.Finish();
}

TEST(StartUp, FailsWithoutItsLibraries) {
    ExpectFailure({"SciLexer.dll", {}, {"MISSING SCILEXER.DLL"}, 10});
    ExpectFailure({"n16.dll", {}, {" Can't LOCATE DLL: n16.dll"}});

    Ide ide;
    // This library exists and can be loaded, but lacks the functions of a target, so the check of
    // its functions has to refuse it.
    ide.SetHost("TargetDll", "SciLexer.dll");
    ide.Launch();
    ide.Answer(" WRONG DLL: SciLexer.dll\n Missing Function: isAdirective");
    EXPECT_EQ(ide.WaitForExit(), 0);
}

TEST(StartUp, FailsOnDamagedToolDescriptions) {
    // The two tools.ini rows reach different checks: the first has a compiler and no assembler,
    // the second has its tools and no libraries. Both then get the general message as a second
    // box.
    const Damage damages[] = {
        {"QAN16.OPT", {}, {"Missing Asm Options File"}},
        {"QCN16.OPT", "cc|C|.c\n//\n", {"Missing Compiler Options File"}},
        {"QLNK.OPT", "qlnk\nnonsense\n", {"INCORRECT OPTIONS: nonsense\n IN FILE: QLNK.OPT"}, 3},
        {"default.lkf", {}, {"Missing Linker Config File"}},
        {"QPRD.OPT", "", {"Missing Qprd Options File"}},
        {"tools.ini",
         "[Compiler]\nCmd=cc\n",
         {" Missing Assembler Definition ", "Can't Load Config Information"}},
        {"tools.ini",
         "[Compiler]\nCmd=a\n[Assembler]\nCmd=b\n[Qobj]\nCmd=c\n[Qprd]\nCmd=d\n[Qlabs]\nCmd=e\n[Qhex]\nCmd="
         "f\n",
         {"Missing Lib def", "Can't Load Config Information"}},
    };
    for (const Damage& damage : damages) ExpectFailure(damage);
}

TEST(StartUp, NeverTakesAProfileThatWindowsCannotReadForAnEmptyOne) {
    const std::string unreadable = InUnicode("[Compiler]\r\nCmd=cc\r\n", UnicodeForm::Utf16LeWithoutMark);
    {
        // The block ends the first Ide before the second one is made.
        Ide ide;
        ide.Write(ide.InstallPath("tools.ini"), unreadable);
        ide.Launch();
        EXPECT_EQ(ide.Answer("Can't Read file: "),
                  CatStrings("Error: Can't Read file: ", ide.InstallPath("tools.ini"), kNotProfileText));
        ide.Answer("Can't Load Config Information");
        EXPECT_EQ(ide.WaitForExit(), 0);
    }
    Ide ide;
    ide.Write(ide.ConfigPath(), unreadable);
    // A box comes up during this start, so the test may not wait for the start to end before
    // answering it.
    ide.BeginStart();
    ide.Answer("Can't Read file: " + ide.ConfigPath());
    ide.Finish();
    ide.Begin(IDM_SAVE_CONFIG);
    ide.Answer("Can't write " + ide.ConfigPath());
    ide.Finish();
    // The file was not understood, so saving is refused as well. Writing would have replaced the
    // user's settings with defaults.
    EXPECT_EQ(ide.Read(ide.ConfigPath()), unreadable);
}

TEST(StartUp, KeepsAUnicodeConfigurationInItsEncoding) {
    Ide ide;
    const std::string project = "c:\\caf\xE9\\a.prjn16";
    const std::string config = InUnicode(
        CatStrings("[Options]\r\nPREFERENCES=YES\r\nSave_on_Exit=YES\r\n[Projects]\r\n1=", project, "\r\n"),
        UnicodeForm::Utf16Le);
    ide.Write(ide.ConfigPath(), config);
    ide.Start();
    EXPECT_TRUE(ide.IsMenuChecked(IDM_SAVE_CONFIG_ON_EXIT));

    // Turned off so that the saved file must differ from the seeded one: NO below shows that it
    // was written anew, and the leading FF FE that it is still UTF-16.
    ide.Run(IDM_SAVE_CONFIG_ON_EXIT);
    ide.Run(IDM_SAVE_CONFIG);
    EXPECT_TRUE(ide.Read(ide.ConfigPath()).starts_with("\xFF\xFE"));
    char value[256];
    // Windows converts the value back to the ANSI code page, so the \xE9 of the path must survive
    // both directions.
    GetPrivateProfileStringA("Projects", "1", "", value, sizeof value, ide.ConfigPath().c_str());
    EXPECT_EQ(value, project);
    GetPrivateProfileStringA("Options", "Save_on_Exit", "", value, sizeof value, ide.ConfigPath().c_str());
    EXPECT_STREQ(value, "NO");
}

}  // namespace
}  // namespace vurl::test
