// The prototype that is shown while a call is typed, or while the mouse rests on a name.
#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"
#include "editor/edit_record.h"

namespace vurl {

// The prototype of one of the project's functions; empty when the analysis has none.
inline Callback<std::string(std::string_view name)> onGetFunctionSignature;

// After a '(' and after a ')' has been typed.
void OpenCallTip(EditRecord& edit);
void CloseCallTip(EditRecord& edit);
// Highlights the argument that the caret is in.
void UpdateCallTipArg(EditRecord& edit);

void ShowDwellTip(const EditRecord& edit, Position position);

}  // namespace vurl
