/*
 * Runs the IDE on small projects and follows the results of an analysis into the data view, the
 * file view, the editors and the log. A test writes its settings and sources, starts the IDE,
 * shows a view, and then checks the labels and the places that the items lead to. Showing the data
 * view can start an analysis that raises dialogs, so BeginShowingDataView returns without waiting
 * for it, while ShowDataView waits for the end. The files in .Vurl_Temp serve as evidence of which
 * sources were analyzed.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/time_text.h"
#include "base/win/files.h"
#include "base/win/window.h"
#include "resources/frame.h"
#include "resources/progress.h"
#include "resources/properties.h"
#include "tests/scenarios/driver/editor.h"
#include "tests/scenarios/driver/screen.h"
#include "tests/scenarios/driver/tree.h"

namespace vurl::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// The tests that use this call it before they start the IDE.
void EnableAnalysis(const Ide& ide) {
    ide.SetConfig("Options", "Project_Analysis", "YES");
    ide.SetConfig("VurlWindow", "Right", "1000");
    ide.SetConfig("VurlWindow", "Bottom", "700");
}

void WriteOld(const Ide& ide, const std::string& path, const std::string& text) {
    ide.Write(path, text);
    ULARGE_INTEGER ticks;
    // Both types hold the low half first, so the time arrives as one 64-bit number from which an
    // hour can be subtracted. The way back goes through the two halves.
    GetSystemTimeAsFileTime(reinterpret_cast<FILETIME*>(&ticks));
    ticks.QuadPart -= 3600 * kFileTimePerSecond;
    const FILETIME time{ticks.LowPart, ticks.HighPart};
    // SetFileTime needs no more than the right to write attributes.
    const UniqueHandle file = OwnFile(
        CreateFileA(ide.Path(path).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    // The null pointers leave the times of creation and last access as they are.
    ASSERT_TRUE(SetFileTime(file.get(), nullptr, nullptr, &time));
}

// A project of these sources, which are all an hour old.
void StartWith(Ide& ide, const std::vector<std::pair<std::string, std::string>>& sources) {
    std::string project = "[Project]\nType=APPLICATION\nVURLREV=4\nName=p\n[Files]\n";
    int number = 0;
    for (const auto& [path, text] : sources) {
        WriteOld(ide, path, text);
        project += CatStrings(++number, '=', path, '\n');
    }
    ide.Write("p.prjn16", project);
    ide.Start(ide.Path("p.prjn16"));
}

// Going by way of the tree's default view makes a repeated call show the data view anew. The last
// step is not waited for, so that a caller can answer a dialog that the analysis raises.
void BeginShowingDataView(Ide& ide) {
    Tree{ide}.BeginShowing();
    ide.Finish();
    Tree{ide, ProjectView::Data}.BeginShowing();
}

void ShowDataView(Ide& ide) {
    BeginShowingDataView(ide);
    ide.Finish();
}

// The pane is known by its control ID and its class together. The result is also empty when there
// is no such window, so an empty log and a missing pane look the same to a caller.
std::string Log(Ide& ide) {
    for (const HWND window : ChildWindows(ide.MainWindow())) {
        if (GetDlgCtrlID(window) == IDC_ANALYZER_PANE && EqualsIgnoringCase(WindowClassName(window), "EDIT"))
            return WindowText(window);
    }
    return "";
}

// "tab, line: selection"
std::string Place(Ide& ide) {
    // The caret is read only after the IDE has finished the jump that the caller started.
    ide.Finish();
    const Editors editors{ide};
    return CatStrings(editors.ActiveTab(), ", ", editors.CaretLine(), ": ", editors.SelectedText());
}

TEST(Analysis, DataViewOfTheSample) {
    Ide ide;
    EnableAnalysis(ide);
    const Tree data{ide, ProjectView::Data};
    ide.Start(ide.CopySample());
    EXPECT_FALSE(ide.Exists(".Vurl_Temp\\main.sbx")) << "opening a project compiles nothing";

    ShowDataView(ide);
    EXPECT_THAT(data.Children({"Functions"}),
                IsSupersetOf({"main(void)", "report(int  temperature, int  heating)",
                              "uart_write(char  *text)", "read_millivolts(unsigned char  channel)"}));
    EXPECT_THAT(data.Children({"Variables"}),
                ElementsAre("sensor_offset", "setpoint", "switch_count", "uptime_seconds", "vectors"));
    EXPECT_EQ(Log(ide), "");

    data.DoubleClick({"Functions", "uart_write(*"});
    EXPECT_EQ(Place(ide), "src\\drivers\\uart.c, 29: uart_write");
    data.Choose({"Variables", "switch_count"}, IDT_GOTO_VARIABLE);
    EXPECT_EQ(Place(ide), "src\\control\\regulator.c, 6: switch_count");
    ide.Screenshot("data-view");

    data.Choose({"Functions", "report(*"}, IDT_FUNCTION_PROPERTIES);
    const DialogWindow function = ide.Dialog("Function Properties");
    const DialogWindow page = function.Page();
    EXPECT_EQ(page.Item(IDC_PROPERTY_FUNCTION).Text(), "report()");
    EXPECT_EQ(page.Item(IDC_PROPERTY_FILE).Text(), "src\\main.c");
    EXPECT_EQ(page.Item(IDC_PROPERTY_DATE).Text(), FileTimeText(ModificationTime(ide.Path("src\\main.c"))));
    EXPECT_EQ(page.Item(IDC_PROPERTY_LINE).Text() + " " + page.Item(IDC_PROPERTY_LAST_LINE).Text(), "8 15");
    EXPECT_TRUE(page.Item(IDC_PROPERTY_STATIC).IsChecked());
    EXPECT_FALSE(page.Item(IDC_PROPERTY_EXTERN).IsChecked());
    function.Close(IDOK);

    // A second showing must replace the items, not add to them.
    const StringList listed = data.Children({"Functions"});
    ShowDataView(ide);
    EXPECT_EQ(data.Children({"Functions"}), listed);
    EXPECT_THAT(data.Children({}), ElementsAre("Functions", "Variables"));

    // Cleaning takes away both the items and the analysis files, so the list that returns
    // afterwards comes from a new analysis.
    ide.Run(IDM_CLEAN_ANALYSIS);
    EXPECT_THAT(data.Children({}), IsEmpty());
    EXPECT_THAT(ListDirectory(ide.Path(".Vurl_Temp"), "*.sbx"), IsEmpty());
    ShowDataView(ide);
    EXPECT_EQ(data.Children({"Functions"}), listed);
}

TEST(Analysis, AFileListsItsSymbolsWhileItIsOpen) {
    Ide ide;
    EnableAnalysis(ide);
    const Tree files{ide};
    const Tree data{ide, ProjectView::Data};
    WriteOld(ide, "part.inc", "\n\nchar table[4];\nvoid included(void) {}\n");
    StartWith(ide, {{"a.c", "#include \"part.inc\"\nint own;\nvoid mine(void) {}\n"}, {"b.c", "int other;"}});
    const auto under = [](StringList path) {
        path.insert(path.begin(), {"Source Files", "a.c"});
        return path;
    };

    EXPECT_THAT(files.Children(under({"Functions"})), ElementsAre("included(void)", "mine(void)"));
    EXPECT_THAT(files.Children(under({"Variables"})), ElementsAre("own", "table"));
    EXPECT_EQ(files.Kind(under({"Functions", "included*"})), TreeItemKind::FileFunctionElsewhere);
    EXPECT_EQ(files.Kind(under({"Variables", "own"})), TreeItemKind::FileVariable);
    // Only a.c was expanded, so b.c must not have been analyzed.
    EXPECT_FALSE(ide.Exists(".Vurl_Temp\\b.sbx"));

    files.DoubleClick(under({"Functions", "included*"}));
    EXPECT_EQ(Place(ide), "part.inc, 4: included");
    ide.Screenshot("file-symbols");
    files.Choose(under({"Variables", "table"}), IDT_FILE_VARIABLE_PROPERTIES);
    const DialogWindow variable = ide.Dialog("Variable Properties");
    EXPECT_EQ(variable.Page().Item(IDC_PROPERTY_DECLARATION).Text(), "char  table[4]");
    EXPECT_EQ(variable.Page().Item(IDC_PROPERTY_FILE).Text(), "part.inc");
    EXPECT_EQ(variable.Page().Item(IDC_PROPERTY_LINE).Text(), "3");
    variable.Close(IDOK);

    ShowDataView(ide);
    EXPECT_EQ(data.Kind({"Variables", "table"}), TreeItemKind::VariableElsewhere);

    // The command toggles the option, here from on to off. The file is then collapsed, so that its
    // next expansion happens under the new setting.
    ide.Run(IDM_PROJECT_ANALYSIS);
    files.Collapse(under({}));
    EXPECT_THAT(files.Children(under({})), Not(Contains("Functions")));
}

TEST(Analysis, AVariableThatIsDefinedTwiceHasAnItemForEachPlace) {
    Ide ide;
    EnableAnalysis(ide);
    const Tree data{ide, ProjectView::Data};
    WriteOld(ide, "a.h", "int twice;\n");
    StartWith(ide, {{"a.c", "#include \"a.h\"\nint twice = 1;\n"}});
    ShowDataView(ide);
    ASSERT_THAT(data.Children({"Variables"}), ElementsAre("twice", "twice"));

    // A path leads to the first item with its label.
    for (int item = 0; item < 2; ++item) {
        const ItemPath path{"Variables", "twice"};
        const bool elsewhere = data.Kind(path) == TreeItemKind::VariableElsewhere;
        data.DoubleClick(path);
        EXPECT_EQ(Place(ide), elsewhere ? "a.h, 1: twice" : "a.c, 2: twice");
        TreeView_DeleteItem(data.Handle(), data.Item(path));
    }
}

// Visits the items of one label in turn, and tells where each leads, in the order of the places.
StringList PlacesOf(Ide& ide, const Tree& tree, const ItemPath& path, int count) {
    // The visit uses the items up: each one is deleted from the tree to let the path reach the
    // next, so a second call finds only those that are left.
    StringList places;
    for (int item = 0; item < count; ++item) {
        tree.DoubleClick(path);
        places.push_back(Place(ide));
        // A path leads to the first item with its label.
        TreeView_DeleteItem(tree.Handle(), tree.Item(path));
    }
    std::ranges::sort(places);
    return places;
}

TEST(Analysis, ItemsOfOneLabelLeadToTheirOwnDefinitions) {
    Ide ide;
    EnableAnalysis(ide);
    const Tree files{ide};
    const Tree data{ide, ProjectView::Data};
    WriteOld(ide, "one.inc", "static void f(void) {}\nint twice;\n");
    WriteOld(ide, "two.inc", "\nstatic void f(void) {}\n\nint twice;\n");
    const std::string source = "#include \"one.inc\"\n#include \"two.inc\"\nint twice = 1;\n";
    StartWith(ide, {{"a.c", source}});
    ShowDataView(ide);

    // Where the first item of a label leads by its properties, as a place.
    const ItemPath f{"Functions", "f(void)"};
    const auto propertiesOfF = [&] {
        data.Choose(f, IDT_FUNCTION_PROPERTIES);
        const DialogWindow properties = ide.Dialog("Function Properties");
        const DialogWindow page = properties.Page();
        const std::string place =
            CatStrings(page.Item(IDC_PROPERTY_FILE).Text(), ", ", page.Item(IDC_PROPERTY_LINE).Text(), ": f");
        properties.Close(IDOK);
        return place;
    };
    data.Expand({"Functions"});
    data.Expand({"Variables"});
    ide.Screenshot("namesakes");
    const std::string firstF = propertiesOfF();
    // With the first item gone the same path leads to the second. One f is left in the data view
    // after this, which is why PlacesOf is later asked for a single place and must give secondF.
    TreeView_DeleteItem(data.Handle(), data.Item(f));
    const std::string secondF = propertiesOfF();
    // The set puts the two in order, and would shrink to one element if both items led to the same
    // definition.
    EXPECT_THAT((std::set{firstF, secondF}), ElementsAre("one.inc, 1: f", "two.inc, 2: f"));

    // An editor's lookup analyzes the changed source again, and the items still lead where they did.
    ide.Write("a.c", source);
    const Editors editors{ide};
    editors.Open("a.c");
    editors.Select("twice");
    // Opening the menu is enough to cause the lookup, so it is dismissed without a choice.
    editors.ContextMenu().Dismiss();
    EXPECT_THAT(PlacesOf(ide, data, f, 1), ElementsAre(secondF));
    EXPECT_THAT(PlacesOf(ide, data, {"Variables", "twice"}, 3),
                ElementsAre("a.c, 3: twice", "one.inc, 2: twice", "two.inc, 4: twice"));

    files.BeginShowing();
    ide.Finish();
    const ItemPath functions{"Source Files", "a.c", "Functions"};
    ASSERT_THAT(files.Children(functions), ElementsAre("f(void)", "f(void)"));
    // The file view has items of its own, so both functions are still here although one was
    // deleted from the data view.
    EXPECT_THAT(PlacesOf(ide, files, {"Source Files", "a.c", "Functions", "f(void)"}, 2),
                ElementsAre("one.inc, 1: f", "two.inc, 2: f"));
}

// The two functions differ only in their parameter, so the name alone could not tell which file to
// open.
TEST(Analysis, AFunctionItemOfTheFileViewIsFoundByItsSignature) {
    Ide ide;
    EnableAnalysis(ide);
    const Tree files{ide};
    WriteOld(ide, "one.inc", "static void f(int a) {}\n");
    WriteOld(ide, "two.inc", "\nstatic void f(char c) {}\n");
    StartWith(ide, {{"a.c", "#include \"one.inc\"\n#include \"two.inc\"\n"}});
    const ItemPath functions{"Source Files", "a.c", "Functions"};
    ASSERT_THAT(files.Children(functions), ElementsAre("f(char  c)", "f(int  a)"));

    files.DoubleClick({"Source Files", "a.c", "Functions", "f(char*"});
    EXPECT_EQ(Place(ide), "two.inc, 2: f");
}

// EnableAnalysis is left out on purpose of the setup: the analysis file that appears is made for
// the editor's lookup alone.
TEST(Analysis, EditorsLookNamesUpWithTheOptionOff) {
    Ide ide;
    const Editors editors{ide};
    ide.Start(ide.CopySample());
    editors.Open("src\\main.c");

    editors.Select("filter_add");
    editors.ContextMenu().Dismiss();
    EXPECT_TRUE(ide.Exists(".Vurl_Temp\\filter.sbx")) << "the menu asks whether the name is known";
    ide.Run(IDM_GOTO_DEFINITION);
    EXPECT_EQ(Place(ide), "filter.c, 21: filter_add");

    // The unknown name is typed first, so the tip that shows after the second name cannot be left
    // over from it.
    editors.GoToLine(2);
    editors.Type("unknown(");
    EXPECT_FALSE(editors.Scintilla().Send(SCI_CALLTIPACTIVE));
    editors.Type("relay_set(");
    EXPECT_TRUE(editors.Scintilla().Send(SCI_CALLTIPACTIVE));
    ide.Screenshot("call-tip");
}

// The definition's line is shown, unfolded, also when it lies just below the last line on the screen.
TEST(Analysis, AnOpenEditorShowsTheDefinitionsLine) {
    std::string text = "int use(void) { return target(); }\n//{\n";
    for (int n = 0; n < 100; ++n) text += CatStrings("int pad", n, ";\n");
    text += "//}\n//{\nint target(void) { return 0; }\n//}\n";
    for (int n = 0; n < 200; ++n) text += CatStrings("int more", n, ";\n");
    constexpr int kTarget = 104;  // from 0
    Ide ide;
    StartWith(ide, {{"a.c", text}});
    const Editors editors{ide};
    editors.Open("a.c");
    const Control control = editors.Scintilla();
    const auto targetIsOnScreen = [&] {
        // Folded lines take up no row, so the document line is converted to a row before it is
        // compared with the first visible one. The last row on the screen is top +
        // SCI_LINESONSCREEN - 1.
        const LRESULT row = control.Send(SCI_VISIBLEFROMDOCLINE, kTarget);
        const LRESULT top = control.Send(SCI_GETFIRSTVISIBLELINE);
        return control.Send(SCI_GETLINEVISIBLE, kTarget) && row >= top &&
               row < top + control.Send(SCI_LINESONSCREEN);
    };
    const auto goToTarget = [&](int firstLine) {
        // Selecting can scroll the editor, so the wanted scroll position is set after it and just
        // before the command.
        editors.Select("target");
        ide.Do([&] { control.Send(SCI_SETFIRSTVISIBLELINE, firstLine); });
        ide.Run(IDM_GOTO_DEFINITION);
        EXPECT_EQ(Place(ide), "a.c, 105: target");
    };

    ide.Do([&] {
        // Fold levels come from the lexer, which otherwise styles text only as it is needed.
        // Styling the whole document first makes both headers known before they are contracted.
        control.Send(SCI_COLOURISE, 0, -1);
        for (const int header : {1, kTarget - 1}) control.Send(SCI_FOLDLINE, header, SC_FOLDACTION_CONTRACT);
    });
    // Without this the test could pass on a line that was never hidden.
    ASSERT_FALSE(control.Send(SCI_GETLINEVISIBLE, kTarget));
    goToTarget(0);
    EXPECT_TRUE(targetIsOnScreen());

    ide.Do([&] { control.Send(SCI_FOLDALL, SC_FOLDACTION_EXPAND); });
    // With 30 lines on the screen, for example, the first is 104 - 30 = 74 and the last 103, so
    // the target lies one row below the edge.
    goToTarget(kTarget - static_cast<int>(control.Send(SCI_LINESONSCREEN)));
    EXPECT_TRUE(targetIsOnScreen());
}

TEST(Analysis, FailuresGoToTheLog) {
    Ide ide;
    const Tree data{ide, ProjectView::Data};
    // Both analysis files are written now and their sources are dated an hour back, so the files
    // look up to date.
    ide.Write(".Vurl_Temp\\cut.sbx", "  \x89");
    ide.Write(".Vurl_Temp\\odd.sbx", "  \xee");
    StartWith(ide, {{"bad.c", "#error no"}, {"cut.c", ""}, {"good.c", "int good;"}, {"odd.c", ""}});
    // The configuration does not set the option in this test, so the command switches it on.
    ide.Run(IDM_PROJECT_ANALYSIS);

    // The dialog comes up during the analysis and has to be answered before the IDE can finish, so
    // ShowDataView would not do here.
    BeginShowingDataView(ide);
    ide.Answer("INTERNAL ERROR CODE: 356");
    ide.Finish();
    EXPECT_EQ(Log(ide), "Error Analyzing bad.c\r\nCan't Analyze cut.c\r\nCan't Analyze odd.c\r\n");
    EXPECT_THAT(data.Children({"Variables"}), ElementsAre("good"));
    ide.Screenshot("analyzer-log");

    // On the second showing only bad.c is still reported, and in other words; no dialog is
    // expected.
    ShowDataView(ide);
    EXPECT_EQ(Log(ide), "Could not Analyze bad.c\r\n");

    // The new text also carries the present time, which makes the source newer than anything known
    // about it.
    ide.Write("bad.c", "int mended;");
    ShowDataView(ide);
    EXPECT_EQ(Log(ide), "");
    EXPECT_THAT(data.Children({"Variables"}), ElementsAre("good", "mended"));
}

// The folder plays no part in the name of an analysis file, so these two sources share one. The
// view must list the symbols of both all the same.
TEST(Analysis, SourcesOfOneNameKeepTheirOwnSymbols) {
    Ide ide;
    EnableAnalysis(ide);
    const Tree data{ide, ProjectView::Data};
    StartWith(ide, {{"a\\util.c", "int first;"}, {"b\\util.c", "int second;"}});
    ShowDataView(ide);
    EXPECT_THAT(data.Children({"Variables"}), ElementsAre("first", "second"));

    // Loading reads what is there, and the one analysis file is the second source's.
    ide.Run(IDM_RECENT_FIRST);
    EXPECT_THAT(data.Children({"Variables"}), ElementsAre("second"));
    // Showing the view analyzes again, which brings back the symbol that loading alone could not
    // find.
    ShowDataView(ide);
    EXPECT_THAT(data.Children({"Variables"}), ElementsAre("first", "second"));
}

TEST(Analysis, ALongRunAsksFirstAndCanBeStopped) {
    Ide ide;
    EnableAnalysis(ide);
    const Tree files{ide};
    const Tree data{ide, ProjectView::Data};
    std::vector<std::pair<std::string, std::string>> sources;
    // The numbers run from 100 to 219, which makes the 120 modules that the question names.
    for (int number = 100; number < 220; ++number)
        sources.emplace_back(CatStrings("m", number, ".c"), CatStrings("int v", number, ';'));
    StartWith(ide, sources);

    BeginShowingDataView(ide);
    ide.Answer("120 modules which will require approx 3 minutes", IDNO);
    ide.Finish();
    // After a refusal the file view is back and nothing has been analyzed.
    EXPECT_TRUE(IsWindowVisible(files.Handle()));
    EXPECT_FALSE(ide.Exists(".Vurl_Temp\\m100.sbx"));

    BeginShowingDataView(ide);
    ide.Answer("120 modules", IDYES);
    // Waiting for this file ensures that the fifth source is done before the run is cancelled. Its
    // variable must then be listed, while v219, from the last source, must not.
    ide.WaitFor("some progress", [&] { return ide.Exists(".Vurl_Temp\\m104.sbx"); });
    const DialogWindow progress = ide.Dialog("Building Data Base");
    ide.WaitFor("the count",
                [&] { return progress.Item(IDC_PROGRESS_DETAIL).Text().ends_with(" Files out of 120"); });
    progress.Close(IDC_PROGRESS_CANCEL);
    ide.Finish();
    EXPECT_THAT(data.Children({"Variables"}), testing::AllOf(Contains("v104"), Not(Contains("v219"))));
}

}  // namespace
}  // namespace vurl::test
