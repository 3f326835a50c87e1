// The system's file dialogs. None of them changes the current directory or asks before
// overwriting; each gives nothing when it is cancelled.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "base/file_filter.h"
#include "base/text.h"

namespace vurl {

struct FileDialog {
    HWND owner = nullptr;
    std::string title;
    FileFilters filters;
    int filterIndex = 1;  // from 1
    std::string initialName;
    std::string defaultExtension;  // with or without its point, of any length
    bool folderMustExist = true;   // for a file to save; else the write reports the missing folder
};

std::optional<std::string> AskFileToOpen(const FileDialog& dialog);
// Full paths, in the dialog's order.
StringList AskFilesToOpen(const FileDialog& dialog);
std::optional<std::string> AskFileToSave(const FileDialog& dialog);

}  // namespace vurl
