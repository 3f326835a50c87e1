#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "base/disk.h"
#include "editor/file_type.h"
#include "editor/scintilla.h"

namespace vurl {

// The call tip of one call whose ')' has not been typed yet.
struct CallTipNode {
    Position position = 0;
    std::string prototype;
    int argument = 0;  // the highlighted one, from 0
};

// An editor. Its window owns it, so it lasts until the editor is closed.
struct EditRecord {
    FileType type = FileType::Other;
    bool readOnly = false;
    bool modified = false;
    bool untitled = false;  // saving it asks for a name

    HWND window = nullptr;
    ScintillaControl control{nullptr};

    std::string title;      // without " (read only)" and the modified mark
    std::string path;       // as its opener gave it: for showing, and for storing in a project
    std::string fullPath;   // the file itself, whatever the current directory; empty for a new text
    FileTime fileTime = 0;  // when it was last loaded or saved

    std::vector<CallTipNode> callTips;  // the innermost call last
};

}  // namespace vurl
