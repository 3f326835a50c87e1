// The dialogs of the six post-link utilities. OK stores the settings in what is given and marks the
// current project modified.
#pragma once

#include <windows.h>

#include <optional>

#include "project/model/settings.h"

namespace vurl {

void EditObjInspectorOptions(HWND owner, ObjInspectorStep& step);
void EditDebugInfoOptions(HWND owner, UtilityStep<DebugInfoSettings>& step);
void EditHexConverterOptions(HWND owner, std::optional<HexConverterSettings>& settings);
void EditAbsListerOptions(HWND owner, std::optional<AbsListerSettings>& settings);
void EditIeee695Options(HWND owner, std::optional<Ieee695Settings>& settings);
void EditDwarfConverterOptions(HWND owner, std::optional<DwarfConverterSettings>& settings);

}  // namespace vurl
