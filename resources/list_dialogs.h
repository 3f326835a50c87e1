// The controls of the extension and filter lists.
#pragma once

#define IDC_LIST_TYPED 356
#define IDC_LIST_ENTRIES 501
#define IDC_LIST_ADD 502
#define IDC_LIST_REMOVE 503
#define IDC_LIST_CLEAR 504
