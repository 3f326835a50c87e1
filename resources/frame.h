// The controls of the frame's own dialogs and panes.
#pragma once

#define IDC_ABOUT_TITLE 1000
#define IDC_ABOUT_VERSION 1001
#define IDC_ABOUT_DATE 1002
#define IDC_ABOUT_COMPILER 1004

#define IDC_ANALYZER_PANE 100
