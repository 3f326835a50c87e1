#pragma once

#define IDC_TARGET_OK 100
#define IDC_TARGET_CANCEL 101
#define IDC_TARGET_NAME 201
#define IDC_TARGET_SELECT 202
#define IDC_TARGET_LINK_FILE 210
#define IDC_TARGET_VECTORS 211
#define IDC_TARGET_STANDARD 212
#define IDC_TARGET_DATA_INIT 213
#define IDC_TARGET_USER_DEFINED 214
#define IDC_TARGET_FLOAT 215

// The first item of the target menu; the installed targets follow.
#define IDM_TARGET_GENERIC 1000
