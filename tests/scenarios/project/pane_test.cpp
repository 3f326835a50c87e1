/*
 * Drives the IDE through its project pane and compares what the trees show with files and project
 * settings written beforehand. Each test writes its files, starts the IDE on a project and reads
 * items by path, where an empty path stands for the root. ElementsAre compares order as well as
 * content, so the listings also pin down how items are sorted. Commands that change a state come
 * before the reads that depend on it, and Finish comes between a command begun without waiting and
 * the checks on its result.
 */
#include <gmock/gmock.h>

#include "base/win/files.h"
#include "base/win/window.h"
#include "tests/scenarios/driver/tree.h"

namespace vurl::test {
namespace {

using Kind = TreeItemKind;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

TEST(Pane, ShowsAnApplicationInBothTrees) {
    Ide ide;
    const std::string sample = ide.CopySample();
    // The tree sorts a listing as the system compares names, which is not by their characters' codes.
    for (const char* name : {"inc\\1wire.h", "inc\\_io.h"}) ide.Write(name, "");
    ide.Start(sample);
    const Tree files{ide};

    EXPECT_EQ(files.Label({}), "thermostat");
    EXPECT_THAT(files.Children({}),
                ElementsAre("N16G32", "Room thermostat for the N16G32", "thermostat.n16", "Source Files",
                            "Header Files", "Library Files", ide.Path(""), "Listing(s) Directory: lst",
                            "Object(s) Directory: obj", "Defines",
                            "Include Search Paths:", "Object Search Paths:", "Documentation"));
    // Groups stand ahead of files: delay.s follows Vector_File, although by name alone it would
    // come before Drivers.
    EXPECT_THAT(files.Children({"Source Files"}),
                ElementsAre("Control", "Drivers", "Vector_File", "delay.s", "main.c"));
    EXPECT_THAT(files.Children({"Source Files", "Drivers"}),
                ElementsAre("Options", "Defines", "Documentation", "Serial", "relay.c", "sensor.c"));
    EXPECT_THAT(files.Children({"Source Files", "Drivers", "Serial", "Defines"}),
                ElementsAre("BAUD_RATE=19200"));
    // The first child is the file's date and time, checked by shape because its value differs
    // between runs. MatchesRegex has to match the whole label, and the two dots before the time
    // also admit a day padded with a space.
    EXPECT_THAT(files.Children({"Source Files", "delay.s"}),
                ElementsAre(MatchesRegex("... ... .. \\d\\d:\\d\\d:\\d\\d \\d\\d\\d\\d"), "Documentation",
                            "N16 Assembler", "Options", "Defines", "Dependencies"));
    EXPECT_THAT(files.Children({"Defines"}), ElementsAre("SETPOINT=210", "TELEMETRY"));
    // By character code '1' (0x31) comes before '_' (0x5F), so a plain byte sort would put 1wire.h
    // first and fail here.
    EXPECT_THAT(files.Children({"Include Search Paths:", "inc"}),
                ElementsAre("_io.h", "1wire.h", "config.h", "control.h", "drivers.h", "timing.inc"));
    EXPECT_EQ(files.Children({"Include Search Paths:"}).size(), 2u);  // after the compiler's own
    ide.Screenshot("file view");

    // Reading the children above has left the group expanded, hence the open image. Collapsing
    // changes the image but keeps the stale state.
    EXPECT_EQ(files.Image({"Source Files", "Drivers"}), TreeImage::OpenStaleGroup);
    files.Collapse({"Source Files", "Drivers"});
    EXPECT_EQ(files.Image({"Source Files", "Drivers"}), TreeImage::StaleGroup);

    const Tree tools{ide, ProjectView::Tools};
    tools.BeginShowing();
    ide.Finish();
    EXPECT_TRUE(IsShown(tools.Handle()) && !IsShown(files.Handle()));
    EXPECT_THAT(tools.Children({}),
                ElementsAre("N16 C Compiler", "N16 Assembler", "Linker", "Builder", "Object Inspector (Qobj)",
                            "Hex Converter (Qhex)", "Debug Info Examiner (Qprd)", "Absolute Lister (Qlabs)",
                            "IEEE695 Converter (Qv695)", "ELF/DWARF Converter (Qvdwf)",
                            "Debugger: qdebug.exe", "Debugger:", "User/External Command"));
    EXPECT_THAT(tools.Children({"N16 Assembler", "File Associations"}), ElementsAre(".s", ".asm"));
    EXPECT_THAT(tools.Children({"Linker"}), ElementsAre("Options", "Command File"));
    ide.Screenshot("tools view");

    // This view raises a message while it is being shown, so the message has to be answered
    // between beginning and Finish.
    Tree{ide, ProjectView::Data}.BeginShowing();
    ide.Answer("Project Analysis NOT Enabled");
    ide.Finish();
    // The tab control is two windows above the tree, and its index counts from zero, so 2 is the
    // third tab.
    EXPECT_EQ(TabCtrl_GetCurSel(GetParent(GetParent(tools.Handle()))), 2);

    const HWND pane = ide.FindChild("PHOSTWIN");
    // The pane is visible at this point, so the first run of the command hides it and the second
    // brings it back. The menu's check mark has to follow both times.
    for (const bool shown : {false, true}) {
        ide.Run(IDM_PROJECT_VIEW);
        EXPECT_EQ(IsShown(pane), shown);
        EXPECT_EQ(ide.IsMenuChecked(IDM_PROJECT_VIEW), shown);
    }
    ide.Run(IDM_CLOSE_PROJECT);
    ide.Run(IDM_BROWSE_PROJECT);
    EXPECT_FALSE(ide.FindChild("PHOSTWIN"));
    EXPECT_FALSE(ide.IsMenuChecked(IDM_PROJECT_VIEW));
}

TEST(Pane, ShowsALibraryWithNamesakesAndCircularIncludes) {
    Ide ide;
    // The project lists two files called same.c in different directories, and gone.c, which is not
    // written below and so appears as a missing file.
    ide.Write("p.prjn16",
              "[Project]\nType=LIBRARY\nVURLREV=4\nExecName=p.lib\n[Groups]\n1=z\n[GROUP1FILES]\n1=b\\a.c\n"
              "[Files]\n1=a\\same.c\n2=b\\same.c\n3=gone.c\n4=top.c\n");
    for (const char* name : {"a\\same.c", "b\\same.c", "b\\a.c"}) ide.Write(name, "");
    ide.Write("top.c", "#include \"one.h\"\n#include <nowhere.h>\n");
    // one.h and two.h include each other, which makes the cycle that the loop over the
    // dependencies walks into.
    ide.Write("one.h", "#include \"two.h\"\n");
    ide.Write("two.h", "#include \"one.h\"\n");
    ide.Start(ide.Path("p.prjn16"));
    const Tree files{ide};

    EXPECT_EQ(files.Kind({"p.lib"}), Kind::OutputLibrary);
    EXPECT_FALSE(files.Has({"Library Files"}));
    EXPECT_THAT((Tree{ide, ProjectView::Tools}.Children({})),
                ElementsAre("N16 C Compiler", "N16 Assembler", "Librarian", "Object Inspector (Qobj)",
                            "Hex Converter (Qhex)", "Debug Info Examiner (Qprd)", "Absolute Lister (Qlabs)",
                            "User/External Command"));
    EXPECT_THAT(files.Children({"Source Files"}), ElementsAre("z", "gone.c", "same.c", "same.c", "top.c"));
    EXPECT_EQ(files.Kind({"Source Files", "gone.c"}), Kind::MissingFile);
    // An existing file has its date and time in this place.
    EXPECT_EQ(files.Children({"Source Files", "gone.c"}).front(), "?");
    // Until the file's state changes, its Dependencies item keeps the label that it was made with.
    EXPECT_EQ(files.Label({"Source Files", "gone.c", "Dependencies"}), " Dependencies ");

    ItemPath path{"Source Files", "top.c", "Dependencies"};
    EXPECT_THAT(files.Children(path), ElementsAre("\"one.h\"", "<nowhere.h>"));
    EXPECT_EQ(files.Label(path), " Dependencies");
    // The button is checked on Dependencies, then on one.h, then on two.h, before the next name is
    // appended. The path then ends at one.h beneath itself, where the tree stops: that item has
    // neither a button nor children, so the cycle is not followed for ever.
    for (const char* include : {"\"one.h\"", "\"two.h\"", "\"one.h\""}) {
        EXPECT_TRUE(files.HasButton(path));
        path.push_back(include);
    }
    EXPECT_FALSE(files.HasButton(path));
    EXPECT_THAT(files.Children(path), IsEmpty());

    ide.Write("top.c", "#include \"two.h\"\n");
    // Collapsing the file's item and opening it again is what brings in the include just written.
    files.Collapse({"Source Files", "top.c"});
    EXPECT_THAT(files.Children({"Source Files", "top.c", "Dependencies"}), ElementsAre("\"two.h\""));

    // Names now carry their directories and the order follows the new labels, so a\same.c moves
    // ahead of gone.c. The group z still comes first.
    ide.Run(IDM_ABBREVIATE_NAMES);
    EXPECT_THAT(files.Children({"Source Files"}),
                ElementsAre("z", "a\\same.c", "b\\same.c", "gone.c", "top.c"));
    EXPECT_TRUE(files.Has({"Source Files", "z", "b\\a.c"}));
}

TEST(Pane, AGroupShowsTheStateOfItsOwnFilesAndOfItsSubGroups) {
    Ide ide;
    // Sections of a sub-group take the parent's name as prefix: OuterGroups names Inner, and
    // OuterGROUP1FILES holds its files.
    ide.Write("p.prjn16",
              "[Project]\nType=APPLICATION\nVURLREV=4\n[Groups]\n1=Outer\n[GROUP1FILES]\n1=own.c\n"
              "[OuterGroups]\nOuter1=Inner\n[OuterGROUP1FILES]\n1=deep.c\n");
    // The objects are written after their sources, so nothing is out of date and the groups start
    // with their plain kinds.
    for (const char* name : {"own.c", "deep.c", "own.o", "deep.o"}) ide.Write(name, "\n");
    ide.Start(ide.Path("p.prjn16"));
    const Tree files{ide};
    const ItemPath outer{"Source Files", "Outer"};
    const ItemPath own{"Source Files", "Outer", "own.c"};
    const ItemPath deep{"Source Files", "Outer", "Inner", "deep.c"};
    // Finish comes first so that pending work cannot change a kind between the reads. The order is
    // from the outside in: Source Files, Outer, Inner.
    const auto states = [&] {
        ide.Finish();
        return std::vector{files.Kind({"Source Files"}), files.Kind(outer),
                           files.Kind({"Source Files", "Outer", "Inner"})};
    };

    EXPECT_THAT(states(), ElementsAre(Kind::SourceFiles, Kind::Group, Kind::Group));
    files.Choose(own, IDT_TOUCH);
    files.Choose(deep, IDT_MARK);
    // Outer has a stale file of its own and a marked one in Inner. Stale outranks marked on the
    // way up, while Inner shows just its own mark.
    EXPECT_THAT(states(), ElementsAre(Kind::StaleSourceFiles, Kind::StaleGroup, Kind::MarkedGroup));
    // An ignored file no longer counts, so the mark from Inner now shows through Outer up to
    // Source Files.
    files.Choose(own, IDT_IGNORE);
    EXPECT_THAT(states(), ElementsAre(Kind::MarkedSourceFiles, Kind::MarkedGroup, Kind::MarkedGroup));
    EXPECT_EQ(files.Image(outer), TreeImage::OpenMarkedGroup);
    EXPECT_EQ(files.Image(own), TreeImage::ExcludedFile);
    // With deep.c out of the project no mark is left, and own.c is still ignored, so the three
    // return to their plain kinds.
    files.PressKey(deep, VK_DELETE);
    EXPECT_THAT(states(), ElementsAre(Kind::SourceFiles, Kind::Group, Kind::Group));

    RemoveFile(ide.Path("own.c"));
    ide.Run(IDM_REFRESH_FILE_STATES);
    EXPECT_EQ(files.Kind(own), Kind::MissingFile);
}

}  // namespace
}  // namespace vurl::test
