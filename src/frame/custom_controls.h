// Superclasses of the system's controls, which dialog resources name as their classes:
//   GROUP3D    a group box with a 3D frame and a title band
//   HEXEDIT    an edit that takes only the characters of a hexadecimal number from the keyboard
//   NUMEDIT    the same for a decimal number
//   OPTEDIT    an edit that reports what the user does to its text, but not what the program does
//   SELECTBOX  a list box in which every click is a change of selection
#pragma once

namespace vurl {

// The WM_COMMAND id that an OPTEDIT sends to its dialog after a change; lParam is the control.
enum : int { OptEditChanged = 0x401 };

[[nodiscard]] bool RegisterGroup3dClass();
[[nodiscard]] bool RegisterHexEditClass();
[[nodiscard]] bool RegisterNumEditClass();
[[nodiscard]] bool RegisterOptEditClass();
[[nodiscard]] bool RegisterSelectBoxClass();

}  // namespace vurl
