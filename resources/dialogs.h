// What every resource script's dialogs share.
#pragma once

#include <windows.h>

#include <commctrl.h>

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

#define MODAL_DIALOG DS_SHELLFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU
#define PROPERTY_PAGE DS_SHELLFONT | WS_CHILD | WS_CAPTION
// A whole FONT statement, not a value; the DS_SHELLFONT style above is meant for this typeface.
#define DIALOG_FONT FONT 8, "MS Shell Dlg"
