#include "base/win/common_dialogs.h"

#include <cderr.h>
#include <commdlg.h>

#include <cstring>

#include "base/paths.h"
#include "base/win/files.h"

namespace vurl {
namespace {

constexpr size_t kResultSize = 1 << 18;  // room for thousands of names
constexpr DWORD kExistingFile = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;

// One path, or a directory followed by names.
StringList Run(decltype(&GetOpenFileNameA) show, const FileDialog& dialog, DWORD flags) {
    const std::string filter = FilterText(dialog.filters);
    const std::string directory = CurrentDirectory();
    const ScopedDirectory kept{directory};  // OFN_NOCHANGEDIR has no effect on the Open dialog
    std::string result = dialog.initialName;
    result.resize(kResultSize);

    OPENFILENAMEA request{.lStructSize = sizeof request,
                          .hwndOwner = dialog.owner,
                          .lpstrFilter = filter.c_str(),
                          .nFilterIndex = static_cast<DWORD>(dialog.filterIndex),
                          .lpstrFile = result.data(),
                          .nMaxFile = kResultSize - 1,
                          .lpstrInitialDir = directory.c_str(),
                          .lpstrTitle = dialog.title.c_str(),
                          .Flags = flags | OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR};
    bool chosen = show(&request);
    if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
        result.assign(kResultSize, '\0');
        request.lpstrFile = result.data();
        chosen = show(&request);
    }
    if (!chosen) return {};

    StringList texts{std::string{result.data(), std::strlen(result.data())}};
    if (flags & OFN_ALLOWMULTISELECT && request.nFileOffset > texts.front().size()) {
        for (const char* name = &result[request.nFileOffset]; *name; name += texts.back().size() + 1) {
            texts.emplace_back(name);
        }
    }
    return texts;
}

}  // namespace

std::optional<std::string> AskFileToOpen(const FileDialog& dialog) {
    const StringList texts = Run(GetOpenFileNameA, dialog, kExistingFile);
    return texts.empty() ? std::nullopt : std::optional{texts.front()};
}

StringList AskFilesToOpen(const FileDialog& dialog) {
    StringList texts = Run(GetOpenFileNameA, dialog, kExistingFile | OFN_ALLOWMULTISELECT);
    if (texts.size() > 1) {
        const std::string directory = texts.front();
        texts.erase(texts.begin());
        for (std::string& name : texts) name = FullPath(directory, name);
    }
    return texts;
}

std::optional<std::string> AskFileToSave(const FileDialog& dialog) {
    const StringList texts = Run(GetSaveFileNameA, dialog, dialog.folderMustExist ? OFN_PATHMUSTEXIST : 0);
    if (texts.empty()) return std::nullopt;

    // Added here because Windows would cut it to three characters.
    const std::string& path = texts.front();
    const std::string& extension = dialog.defaultExtension;
    if (extension.empty() || Contains(FileNamePart(path), ".")) return path;
    return CatStrings(path, extension.starts_with('.') ? "" : ".", extension);
}

}  // namespace vurl
