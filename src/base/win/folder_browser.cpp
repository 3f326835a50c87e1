/*
 * Shows the shell's folder dialog and steers it through a callback. The address of one BrowserRun
 * travels to the shell and back with each message, so the handlers can note the last selection and
 * an unknown typed name there. Once the dialog has closed, BrowseForFolder weighs those notes
 * against the item handed back.
 */
#include "base/win/folder_browser.h"

#include <shlobj.h>

#include "base/paths.h"
#include "base/scope_exit.h"
#include "base/win/files.h"
#include "base/win/guard.h"
#include "base/win/handles.h"
#include "base/win/window.h"

namespace vurl {
namespace {

struct BrowserRun {
    const FolderBrowser& browser;
    FolderChoice choice;
    bool nameUnknown = false;
};

// Empty for an item outside the file system.
std::string PathOfItem(LPCITEMIDLIST item) {
    char path[MAX_PATH];
    return item && SHGetPathFromIDListA(item, path) ? path : "";
}

void OnInitialized(HWND window, const FolderBrowser& browser) {
    SetWindowTextA(window, browser.caption.c_str());
    if (!browser.start.empty()) SendPointer(window, BFFM_SETSELECTIONA, TRUE, browser.start.c_str());
}

void OnSelection(HWND window, const std::string& path, FolderChoice& choice) {
    SendPointer(window, BFFM_SETSTATUSTEXTA, 0, path.c_str());
    SendMessageA(window, BFFM_ENABLEOK, 0, IsDirectory(path));
    // An item without a path leaves the last real folder in place, which OnUnknownName needs as
    // its base.
    if (!path.empty()) choice.lastSelection = path;
}

void OnUnknownName(HWND window, std::string_view typed, BrowserRun& run) {
    SendMessageA(window, BFFM_ENABLEOK, 0, FALSE);
    run.nameUnknown = true;
    // Keeps what follows the last backslash: "x\new" gives "new". Without a backslash rfind gives
    // npos, and npos + 1 wraps to 0, so the whole name is kept.
    run.choice.lastSelection = JoinPath(run.choice.lastSelection, typed.substr(typed.rfind('\\') + 1));
}

int CALLBACK BrowseCallback(HWND window, UINT message, LPARAM argument, LPARAM data) noexcept {
    auto& run = *reinterpret_cast<BrowserRun*>(data);
    Guard([&] {
        switch (message) {
            case BFFM_INITIALIZED: return OnInitialized(window, run.browser);
            case BFFM_SELCHANGED:
                return OnSelection(window, PathOfItem(reinterpret_cast<LPCITEMIDLIST>(argument)), run.choice);
            case BFFM_VALIDATEFAILEDA:
                return OnUnknownName(window, reinterpret_cast<const char*>(argument), run);
            default: return;
        }
    });
    // For BFFM_VALIDATEFAILED zero lets the dialog close; any other value would keep it open.
    return 0;
}

}  // namespace

FolderChoice BrowseForFolder(const FolderBrowser& browser) {
    // S_FALSE, for a thread already initialized, counts as success and needs its CoUninitialize
    // too. A thread in another mode fails here and must not be uninitialized.
    const bool comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    const ScopeExit stopCom{[comStarted] {
        if (comStarted) CoUninitialize();
    }};

    UINT flags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX | BIF_STATUSTEXT;
    if (browser.showsFiles) flags |= BIF_BROWSEINCLUDEFILES;
    if (browser.closesOnUnknownName) flags |= BIF_VALIDATE;

    BrowserRun run{browser, {.lastSelection = browser.start}};
    BROWSEINFOA request{.hwndOwner = browser.owner,
                        .lpszTitle = browser.caption.c_str(),
                        .ulFlags = flags,
                        .lpfn = BrowseCallback,
                        .lParam = reinterpret_cast<LPARAM>(&run)};
    const Unique<ITEMIDLIST*, CoTaskMemFree> item{SHBrowseForFolderA(&request)};
    // After an unknown name the shell may still hand back the highlighted folder.
    const std::string path = PathOfItem(item.get());
    if (!run.nameUnknown && IsDirectory(path)) run.choice.chosen = path;
    return run.choice;
}

}  // namespace vurl
