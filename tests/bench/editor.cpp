// Opening a large file, against reading it and adding it to a bare Scintilla control.

#include "tests/scenarios/driver/editor.h"

#include "base/win/files.h"
#include "base/win/window.h"
#include "tests/bench/bench.h"
#include "vurl/services.h"

namespace vurl::test {
namespace {

constexpr size_t kFileSize = 20 << 20;

std::string SourceText() {
    std::string text;
    for (int n = 0; text.size() < kFileSize; ++n) {
        text += CatStrings("/* Step ", n, " */\r\nint step", n, "(int value)\r\n{\r\n\treturn abs(value) * ",
                           n, ";\r\n}\r\n\r\n");
    }
    return text;
}

// Until the first screen is painted. Timed on the application's thread, as the floor is: waiting for
// the thread to take each request would be counted against us alone.
double OpenInEditor(Ide& ide, const std::string& path) {
    const Editors editors{ide};
    const auto open = ide.Export<decltype(&::VurlFileGet)>("VurlFileGet");
    double time = 0;
    ide.Do([&] {
        time = Time([&] {
            if (!open(path.c_str())) Fail("cannot open " + path);
            UpdateWindow(editors.Scintilla().Handle());
        });
    });
    if (editors.Scintilla().Send(SCI_GETLENGTH) < LRESULT{kFileSize}) Fail("the text is not whole");
    ide.Run(IDM_CLOSE);
    return time;
}

double AddToBareControl(Ide& ide, const std::string& path) {
    double time = 0;
    ide.Do([&] {
        const UniqueWindow control{
            CreateWindowA("Scintilla", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr)};
        SendMessageA(control.get(), SCI_SETUNDOCOLLECTION, false, 0);
        time = Time([&] {
            const std::string text = ReadWholeFile(path).value();
            SendPointer(control.get(), SCI_ADDTEXT, text.size(), text.data());
        });
    });
    return time;
}

void OpenLargeFile() {
    Ide ide;
    ide.Write("large.c", SourceText());
    ide.Start();
    const std::string path = ide.Path("large.c");
    Compare(
        "open-file", [&] { return OpenInEditor(ide, path); }, [&] { return AddToBareControl(ide, path); }, 9);
}

const BenchCase kOpenFile{"open-file", OpenLargeFile};

}  // namespace
}  // namespace vurl::test
