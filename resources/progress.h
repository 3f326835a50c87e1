// The controls of the progress dialog.
#pragma once

#define IDC_PROGRESS_FILE 100
#define IDC_PROGRESS_BAR 101
#define IDC_PROGRESS_CANCEL 102
#define IDC_PROGRESS_DETAIL 104
#define IDC_PROGRESS_ACTION 105
