/* What MISRA.DLL exports, undecorated. It is loaded at start-up when the host says that it is
 * installed, and stays. The first popup of its menu resource MISRAMENU becomes the MISRA menu, whose
 * items have the codes from 3201 to 3223 as their ids. */
#ifndef VURL_MISRA_H
#define VURL_MISRA_H

/* The codes, with their arguments. What is not named is 0, and a result that is not named is unused. */
#define MISRA_INIT 0                /* lParam: a MisraInitBlock; once, before any other */
#define MISRA_OPTIONS 3201          /* a nonzero result marks the project modified */
#define MISRA_CHECK_FILE 3202       /* wParam: the file's path; lParam: the VurlProject */
#define MISRA_CHECK_PROJECT 3203    /* lParam: the VurlProject */
#define MISRA_CHECK_SEPARATELY 3204 /* lParam: the VurlProject */
#define MISRA_VERSION 3211
/* These four step through the findings. MisraErrorsInBar enables the buttons of the last two. */
#define MISRA_FIRST 3220
#define MISRA_LAST 3221
#define MISRA_NEXT 3222
#define MISRA_PREVIOUS 3223
/* The result is a new child window of GethWndTab(). It is destroyed with the output pane. */
#define MISRA_CREATE_PANE 3232
/* lParam: the project file's path. The file has been written anew and closed when the second comes,
 * which is the time to add the checker's own keys to it. */
#define MISRA_PROJECT_LOADED 3233
#define MISRA_PROJECT_SAVED 3324

#ifndef RC_INVOKED

#include <windows.h>

#include "vurl/project.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct MisraInitBlock {
    INT_PTR columnOffset; /* of the error window's lines: 0 */
    INT_PTR autoErrors;   /* whether findings are to be shown without asking */
    INT_PTR reserved;
    HINSTANCE resources; /* the program's */
    HMODULE checker;
    HFONT sourceFont;
    const char* compilerIncludeDir; /* NULL when the compiler names none */
} MisraInitBlock;

LRESULT __cdecl MISRA(HWND mainWindow, UINT code, WPARAM wParam, LPARAM lParam);

#ifdef __cplusplus
}
#endif

#endif

#endif
