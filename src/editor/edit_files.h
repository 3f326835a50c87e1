// Moves texts between files and editors.
#pragma once

#include <string_view>

#include "base/callback.h"
#include "editor/edit_record.h"

namespace vurl {

enum class EditMode { Editable, ReadOnly };

// An editor has written this file; the path is a full one.
inline Callback<void(std::string_view path)> onFileSaved;

// Opens an editor with the caret on a line counted from 0. The title decides the file type. Null,
// without a message, when the file cannot be read.
// A file never gets a second editor: the one it has is brought up to date and to the front.
EditRecord* OpenEditFile(std::string_view title, std::string_view path, EditMode mode = EditMode::Editable,
                         int line = 0);
// Brings the file's editor to the front, or opens one under the file's name. The project's automatic
// link file is opened read only. Null, without a message, when the file cannot be read.
EditRecord* VurlFileGet(std::string_view path);

void FileNewCommand();
void FileOpenCommand(EditMode mode);

// False when the text is not on the disk: the user has cancelled, or has been told why.
[[nodiscard]] bool SaveEdit(EditRecord& edit);
[[nodiscard]] bool SaveEditAs(EditRecord& edit);
void SaveAllEdits();

// Reloads the editors whose files have become newer; it asks before dropping changes.
void VurlSync();
// Drops the editor's changes without asking. Tells the user when the file cannot be read.
bool ReloadEditFile(EditRecord& edit);

}  // namespace vurl
