#pragma once

// An editor window posts this to itself, with the position of a click on a link file's directive
#define HotspotClickCommand 440

// The tab menu
#define IDM_TAB_CLOSE 2030
#define IDM_TAB_CLOSE_OTHERS 2031
#define IDM_TAB_CLOSE_ALL 2032
#define IDM_TAB_PROPERTIES 2033
#define IDM_TAB_OPEN_FOLDER 2034
#define IDM_TAB_SAVE 2035

// FILETYPE
#define IDC_FILE_TYPES 501

// VURLFIND and VURLREPL
#define IDC_FIND_OK 100
#define IDC_FIND_CANCEL 101
#define IDC_FIND_IGNORE_CASE 110
#define IDC_FIND_TEXT 201
#define IDC_FIND_NEXT 202
#define IDC_FIND_PREVIOUS 203
#define IDC_REPLACEMENT 205
#define IDC_REPLACE 206
#define IDC_REPLACE_ALL 207

// ABORTPRNT
#define IDC_PRINT_CANCEL 100
#define IDC_PRINT_ACTION 101
#define IDC_PRINT_FILE 102

// TABSEDIT
#define IDC_TAB_WIDTH 356
