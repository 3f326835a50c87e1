#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace vurl {

// The shell's folder browser, with an edit box. Its OK button is enabled on directories only.
struct FolderBrowser {
    HWND owner = nullptr;
    std::string caption;
    std::string start;  // empty: the shell's choice
    bool showsFiles = false;
    bool closesOnUnknownName = false;  // a typed name that is no folder ends it without a choice
};

struct FolderChoice {
    std::optional<std::string> chosen;
    // The folder last highlighted, followed by the unknown name that closed the browser, if one did.
    std::string lastSelection;
};

FolderChoice BrowseForFolder(const FolderBrowser& browser);

}  // namespace vurl
