// Which link command file the current project has, and its editor.
#pragma once

namespace vurl {

// An automatic link file is regenerated first and shown read-only.
void OpenLinkFile();
void SelectLinkFile();

// Both do nothing for a project without a target.
void MakeLinkFileAutomatic();
void MakeLinkFileManual();

// Writes and opens "untitled.lkf" for a chip that the user chooses.
void NewLinkFileFromChip();

}  // namespace vurl
