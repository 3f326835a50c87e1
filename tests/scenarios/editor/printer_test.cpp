// Printing on a real printer: a print server's queue "PDF" that writes each job over the file that
// VURL_PRINTOUT names (scripts/test sets it up). The printout is read back as text, page by page.
#include <windows.h>

#include <dlgs.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

#include "base/win/files.h"
#include "resources/editor.h"
#include "tests/scenarios/driver/editor.h"
#include "vurl/services.h"

namespace vurl::test {
namespace {

using Rows = std::vector<std::string>;

std::string WindowsPath(std::string_view hostPath) {
    std::string path = CatStrings("Z:", hostPath);
    std::ranges::replace(path, '/', '\\');
    return path;
}

class PdfPrinter {
public:
    explicit PdfPrinter(Ide& ide) : ide_(&ide) {
        const char* printout = getenv("VURL_PRINTOUT");
        if (!printout) Fail("VURL_PRINTOUT names no printout; scripts/test sets up the printer");
        printout_ = printout;
    }

    // Runs a command of the host's shell and gives its output; one that fails fails the test.
    std::string Host(std::string_view command) const {
        const std::string name = CatStrings(printout_, ".", GetCurrentProcessId(), ".", ++commands_);
        std::string line = CatStrings("sh -c \"{ ", command, "; } >", name, " 2>&1 && mv ", name, " ", name,
                                      ".done || mv ", name, " ", name, ".failed\"");
        STARTUPINFOA startup{.cb = sizeof startup};
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(WindowsPath("/bin/sh").c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &process)) {
            Fail(CatStrings("cannot run ", command));
        }
        // A host program has no handle to wait on; the file's new name tells that it has ended.
        const std::string done = WindowsPath(name + ".done"), failed = WindowsPath(name + ".failed");
        ide_->WaitFor(command, [&] { return FileExists(done) || FileExists(failed); });
        const bool succeeded = FileExists(done);
        const std::string output = ReadWholeFile(succeeded ? done : failed).value_or("");
        DeleteFileA((succeeded ? done : failed).c_str());
        if (!succeeded) Fail(CatStrings(command, " failed: ", output));
        return output;
    }

    // Of every state, since the server started.
    int Jobs() const { return static_cast<int>(std::ranges::count(Host("lpstat -W all -o PDF"), '\n')); }

    // Waits until the server has done every job, and gives the printout's pages, each as the rows
    // of text that are not blank.
    std::vector<Rows> Pages() const {
        ide_->WaitFor("the printer to finish", [this] { return Host("lpstat -o PDF").empty(); });
        const std::string text = Host(CatStrings("pdftotext -layout ", printout_, " -"));
        std::vector<Rows> pages;
        for (const std::string_view page : Split(text, "\f")) {
            if (Trim(page).empty()) continue;
            Rows& rows = pages.emplace_back();
            for (const std::string_view row : SplitLines(page)) {
                if (!Trim(row).empty()) rows.emplace_back(row.substr(0, row.find_last_not_of(' ') + 1));
            }
        }
        return pages;
    }

private:
    Ide* ide_;
    std::string printout_;
    mutable int commands_ = 0;
};

// Answers the print dialog: the printer "PDF", and the pages, if any, else what the dialog offers.
void AnswerPrintDialog(Ide& ide, int firstPage = 0, int lastPage = 0) {
    const DialogWindow dialog = ide.Dialog("Print");
    dialog.Select(cmb4, "PDF");
    if (firstPage) {
        dialog.Click(rad3).SetText(edt1, std::to_string(firstPage)).SetText(edt2, std::to_string(lastPage));
    }
    dialog.Close(IDOK);
}

// The printout's text turns tabs into spaces and breaks long lines, so both texts are compared
// without white space.
std::string Squeezed(std::string_view utf8) {
    std::string squeezed;
    for (const char c : utf8) {
        if (!isspace(static_cast<unsigned char>(c))) squeezed += c;
    }
    // The printer's font calls its semicolon the Greek question mark, which Unicode holds to be the
    // same character.
    for (size_t found; (found = squeezed.find("\u037e")) != std::string::npos;)
        squeezed.replace(found, 2, ";");
    return squeezed;
}

// The editor's text, in the system's code page, as the printout shows it: in UTF-8, with the form
// feed by its name, the no-break space as a space, and without the bytes that the code page leaves
// undefined, which have no glyph.
std::string Printed(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    std::string utf8;
    for (const wchar_t c : wide) {
        if (c == L'\f') {
            utf8 += "FF";
        } else if (c == L'\u00a0') {
            utf8 += ' ';
        } else if (c < L'\u0080' || c > L'\u009f') {
            char bytes[4];
            utf8.append(bytes, WideCharToMultiByte(CP_UTF8, 0, &c, 1, bytes, sizeof bytes, nullptr, nullptr));
        }
    }
    return Squeezed(utf8);
}

// The text of a page below its header and above its footer, without the numbers of the lines from
// `line` on. Counts the lines that were numbered.
std::string PageText(const Rows& rows, int& line) {
    std::string text;
    for (auto row = rows.begin() + 1; row + 1 < rows.end(); ++row) {
        std::string_view rest = Trim(*row);
        const std::string number = std::to_string(line);
        if (rest.starts_with(number) && (rest.size() == number.size() || rest[number.size()] == ' ')) {
            rest.remove_prefix(number.size());
            ++line;
        }
        text += Squeezed(rest);
    }
    return text;
}

std::string Source(int lines) {
    std::string text;
    for (int line = 1; line <= lines; ++line) {
        if (line == 10)
            text += "\tint tabbed;\t/* after a tab */\r\n";
        else if (line == 20)
            text += "\f\r\n";
        else if (line == 30) {
            text += "static const char* sentence = \"";
            for (int word = 1; word <= 60; ++word) text += CatStrings("word", word, ' ');
            text += "end\";\r\n";
        } else if (line == 40) {
            text += "/* ";
            for (int byte = 128; byte < 256; ++byte) text += static_cast<char>(byte);
            text += " */\r\n";
        } else {
            text += CatStrings("int value", line, " = abs(", line, "); /* a comment */\r\n");
        }
    }
    return text;
}

TEST(Printer, PrintsEveryPageWholeAndObeysTheRangeAndTheSelection) {
    constexpr int kLines = 200;
    const std::string source = Source(kLines);
    Ide ide;
    ide.Write("long.c", source);
    ide.Start();
    const PdfPrinter printer{ide};
    const Editors editors{ide};
    editors.Open("long.c");
    const std::string path = "long.c";  // as the program keeps it

    ide.Begin(IDM_PRINT);
    EXPECT_FALSE(IsWindowEnabled(ide.Dialog("Print").Item(rad2).Handle()));
    AnswerPrintDialog(ide);
    ide.Finish();
    const std::vector<Rows> all = printer.Pages();
    ASSERT_GE(all.size(), 3u);
    int line = 1;
    std::string text;
    for (size_t page = 0; page < all.size(); ++page) {
        ASSERT_GE(all[page].size(), 3u);
        EXPECT_EQ(Trim(all[page].front()), path);
        EXPECT_EQ(Trim(all[page].back()), CatStrings("Page: ", page + 1));
        text += PageText(all[page], line);
    }
    EXPECT_EQ(line, kLines + 2);  // the text ends with an empty line
    EXPECT_EQ(text, Printed(source));

    ide.Begin(IDM_PRINT);
    AnswerPrintDialog(ide, 2, 3);
    ide.Finish();
    EXPECT_EQ(printer.Pages(), std::vector({all[1], all[2]}));

    const auto from = source.find("int value50 "), to = source.find("\r\n", source.find("int value60 "));
    editors.Select(source.substr(from, to - from));
    ide.Begin(IDM_PRINT);
    EXPECT_EQ(IsDlgButtonChecked(ide.Dialog("Print").Handle(), rad2), BST_CHECKED);
    AnswerPrintDialog(ide);
    ide.Finish();
    const std::vector<Rows> selection = printer.Pages();
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(Trim(selection[0].back()), "Page: 1");
    line = 50;
    EXPECT_EQ(PageText(selection[0], line), Printed(source.substr(from, to - from)));
    EXPECT_EQ(line, 61);
}

TEST(Printer, PrintsNothingWhenCancelledAndTellsOfAPrinterThatTakesNoJobs) {
    std::string longest;
    for (int line = 1; line <= 20000; ++line) longest += CatStrings("int value", line, ";\r\n");
    Ide ide;
    ide.Write("longest.c", longest);
    ide.Write("short.c", "int one;\r\n");
    ide.Start();
    const PdfPrinter printer{ide};
    const Editors editors{ide};
    const int jobs = printer.Jobs();
    editors.Open("longest.c");

    ide.Begin(IDM_PRINT);
    ide.Dialog("Print").Close(IDCANCEL);
    ide.Finish();

    ide.Begin(IDM_PRINT);
    AnswerPrintDialog(ide);
    const DialogWindow abort = ide.Dialog("Print File");
    EXPECT_EQ(abort.Item(IDC_PRINT_FILE).Text(), "longest.c");
    EXPECT_EQ(abort.Item(IDC_PRINT_ACTION).Text(), "Printing");
    EXPECT_FALSE(IsWindowEnabled(ide.MainWindow()));
    BOOL goesOn = FALSE, afterCancel = TRUE;
    ide.Do([&] {
        const auto printAbort = ide.Export<decltype(&PrintAbort)>("PrintAbort");
        goesOn = printAbort(nullptr, 0);
        SendMessageA(GetDlgItem(abort.Handle(), IDC_PRINT_CANCEL), BM_CLICK, 0, 0);
        afterCancel = printAbort(nullptr, 0);
    });
    EXPECT_TRUE(goesOn);
    EXPECT_FALSE(afterCancel);
    abort.WaitUntilGone();
    ide.Finish();
    EXPECT_TRUE(IsWindowEnabled(ide.MainWindow()));

    editors.Open("short.c");
    printer.Host("cupsreject PDF");
    ide.Begin(IDM_PRINT);
    AnswerPrintDialog(ide);
    ide.Answer("Can not print short.c");
    ide.Finish();
    printer.Host("cupsaccept PDF");

    // The server takes its jobs in turn: had one of the above reached it, this would not be the last.
    ide.Begin(IDM_PRINT);
    AnswerPrintDialog(ide);
    ide.Finish();
    const std::vector<Rows> pages = printer.Pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Squeezed(pages[0].at(1)), "1intone;");
    EXPECT_EQ(printer.Jobs(), jobs + 1);
}

}  // namespace
}  // namespace vurl::test
