/*
 * Opens the properties of sources, headers, libraries and an editor's file, and checks the name,
 * full path and date shown. General collects these three fields from a page, and DateOf works out
 * the expected date from the file on disk. The projects lie in the folder p, so that a name
 * relative to the project differs from one relative to the scenario's folder.
 */
#include "resources/properties.h"

#include <gmock/gmock.h>

#include "base/time_text.h"
#include "base/win/files.h"
#include "resources/editor.h"
#include "tests/scenarios/driver/editor.h"
#include "tests/scenarios/driver/tree.h"

namespace vurl::test {
namespace {

using testing::ElementsAre;

// The order is name, full path, date; one test picks the path by its index, 1. It takes a tab's
// page or, for a dialog without tabs, the dialog itself.
StringList General(const DialogWindow& page) {
    return {page.Item(IDC_PROPERTY_FILE).Text(), page.Item(IDC_PROPERTY_FULL_PATH).Text(),
            page.Item(IDC_PROPERTY_DATE).Text()};
}

// For files that exist: where gone.h is missing, the test expects the text " ? " instead.
std::string DateOf(const Ide& ide, const char* name) {
    return FileTimeText(ModificationTime(ide.Path(name)));
}

TEST(Properties, ShowWhatAFileHas) {
    Ide ide;
    ide.Write("p\\full.c", "#include \"full.h\"\n");
    ide.Write("p\\full.h", "");
    ide.Write("plain.c", "");
    // full.c has something for every page, plain.c has nothing beyond its name, and gone.h is
    // listed but never written.
    ide.Write(
        "p\\p.prjn16",
        "[Project]\nType=APPLICATION\nVURLREV=4\n[Files]\n1=full.c\n2=..\\plain.c\n[Headers]\n1=gone.h\n"
        "[FILE1OPTS]\nNbDefines=2\nDEF0=Z=1\nDEF1=A\nNbDocs=1\nDOC0=full.txt\n");
    ide.Start(ide.Path("p\\p.prjn16"));
    const Tree files{ide};

    files.Choose({"Source Files", "full.c"}, IDT_FILE_PROPERTIES);
    const DialogWindow full = ide.Dialog("File Properties");
    // Z=1 stays ahead of A: the list keeps the project's order and isn't sorted.
    EXPECT_THAT(full.Page("Defines").List(IDC_PROPERTY_DEFINES).Entries(), ElementsAre("Z=1", "A"));
    EXPECT_THAT(full.Page("Documentation").List(IDC_PROPERTY_DOCUMENTS).Entries(), ElementsAre("full.txt"));
    EXPECT_THAT(full.Page("Dependencies").List(IDC_PROPERTY_DEPENDENCIES).Entries(),
                ElementsAre("\"full.h\""));
    full.Page("General").Press(IDC_PROPERTY_OPTIONS);
    ide.Dialog("Compiler Options for: full.c").Close(IDCANCEL);
    full.Close(IDOK);

    files.Choose({"Source Files", "plain.c"}, IDT_FILE_PROPERTIES);
    const DialogWindow plain = ide.Dialog("File Properties");
    // A page appears only if it has something to show, so a file without defines, documents or
    // includes gets just this one.
    EXPECT_THAT(plain.PageTitles(), ElementsAre("General"));
    EXPECT_THAT(General(plain.Page()),
                ElementsAre("..\\plain.c", ide.Path("plain.c"), DateOf(ide, "plain.c")));
    plain.Close(IDOK);

    files.Choose({"Header Files", "gone.h"}, IDT_HEADER_PROPERTIES);
    const DialogWindow header = ide.Dialog("File Properties");
    EXPECT_THAT(General(header.Page()), ElementsAre("gone.h", ide.Path("p\\gone.h"), " ? "));
    header.Close(IDOK);

    // full.h isn't among the project's headers; it is listed under its folder because full.c
    // includes it.
    files.Choose({ide.Path("p") + "*", "full.h"}, IDT_PATH_PROPERTIES);
    const DialogWindow listed = ide.Dialog("File Properties");
    EXPECT_THAT(General(listed), ElementsAre("full.h", ide.Path("p\\full.h"), DateOf(ide, "p\\full.h")));
    listed.Close(IDCANCEL);

    const Editors editors{ide};
    editors.Open("full.h");
    editors.TabMenu(0).Choose(IDM_TAB_PROPERTIES);
    const DialogWindow edited = ide.Dialog("Edit Properties");
    // Only the dialog's text is put in lower case, so the check relies on ide.Path giving lower
    // case already.
    EXPECT_EQ(LowerCase(General(edited.Page())[1]), ide.Path("p\\full.h"));
    edited.Close(IDOK);
}

TEST(Properties, OfALibraryThatIsLinkedAndOfOneThatIsBuilt) {
    Ide ide;
    ide.Write("lib\\used.lib", "");
    // Written in advance, so the library has a date to show without a build.
    ide.Write("p\\made.lib", "");
    ide.Write("p\\user.prjn16", "[Project]\nType=APPLICATION\nVURLREV=4\n[Libraries]\n1=..\\lib\\used.lib\n");
    ide.Write("p\\maker.prjn16", "[Project]\nType=LIBRARY\nVURLREV=4\nExecName=made.lib\n");
    const Tree files{ide};

    ide.Start(ide.Path("p\\user.prjn16"));
    // The pattern stands for the one library there is.
    files.Choose({"Library Files", "*"}, IDT_LIBRARY_PROPERTIES);
    const DialogWindow used = ide.Dialog("File Properties");
    EXPECT_THAT(General(used.Page()),
                ElementsAre("..\\lib\\used.lib", ide.Path("lib\\used.lib"), DateOf(ide, "lib\\used.lib")));
    used.Close(IDOK);

    ide.Run(IDM_CLOSE_PROJECT);
    ide.Begin(IDM_LOAD_PROJECT);
    ide.ChooseFile("Open Project", ide.Path("p\\maker.prjn16"));
    ide.Finish();
    // What the project makes is an item at the top of the tree, so its path has a single element.
    files.Choose({"made.lib"}, IDT_OUTPUT_PROPERTIES);
    const DialogWindow made = ide.Dialog("Library Properties");
    EXPECT_THAT(General(made.Page()),
                ElementsAre("made.lib", ide.Path("p\\made.lib"), DateOf(ide, "p\\made.lib")));
    made.Close(IDOK);
}

}  // namespace
}  // namespace vurl::test
