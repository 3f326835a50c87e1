/* What vurldll.dll exports for its host and for plug-ins. All are to be called on the thread that
 * runs VurlWinMain. Texts are 8-bit; a list of texts ends with a null pointer. */
#ifndef VURL_SERVICES_H
#define VURL_SERVICES_H

#include <windows.h>

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Memory and text */

/* A zeroed block whose first word is link. Lack of memory ends the process with code 20. */
void* __cdecl alloc(size_t size, void* link);
/* Frees a block of alloc's and returns value. */
void* __cdecl lfree(void* block, void* value);
/* The first character that is not a blank, a control character or DEL, or the final NUL. */
const char* __cdecl NonBlank(const char* text);

/* Message boxes */

int __cdecl VurlError(const char* text);
int __cdecl VurlWarning(const char* text);
int __cdecl VurlInfo(const char* text);
/* The format has one integer conversion; the text is cut at 127 characters. */
int __cdecl VurlNumError(const char* format, int number);
void __cdecl VurlMultError(const char* first, ...);
void __cdecl VurlMultInfo(const char* first, ...);
/* 1 for Yes, 0 for No, -1 for Cancel. */
int __cdecl VurlConfirm(const char* title, ...);
/* 1 for Yes, 0 for No. */
int __cdecl VurlQuestion(const char* title, ...);
void __cdecl VurlBeep(int ignored);

/* Status bar, cursor and toolbar */

void __cdecl LeftStatus(const char* text);
void __cdecl MiddleStatus(const char* text);
void __cdecl RightStatus(const char* text);
/* These two do not nest. */
void __cdecl CursorWait(void);
void __cdecl CursorStd(void);
/* Enable the buttons that step through errors and warnings, and through the checker's findings. */
void __cdecl ErrorsInBar(int errors, int warnings);
void __cdecl MisraErrorsInBar(int findings);

/* The output pane. Its tabs count from 1, Errors, to 7, Misra Check. */

/* Makes the pane if there is none, and shows the tab. */
void __cdecl CreateTabbedUser(int tab);
void __cdecl ShowOneTab(int tab);
/* The pane's tab control, or NULL. */
HWND __cdecl GethWndTab(void);

/* File names: nonzero when the name is of that class. */

const void* __cdecl IsCName(const char* name);
const void* __cdecl IsSName(const char* name);
int __cdecl IsHeaderName(const char* name);
int __cdecl IsObjName(const char* name);
int __cdecl IsExecName(const char* name);

/* The editors */

int __cdecl VurlTabWidth(void);
/* The display column reached after the text, its tabs expanded. */
int __cdecl LastBufferCol(const char* text);
/* The file's editor, however the path is spelled, or NULL. Its only child is a Scintilla control. */
HWND __cdecl GetSourceWindow(const char* path);
/* Opens the file, or brings its editor to the front; 0 when it cannot be read. */
int __cdecl VurlFileGet(const char* path);
/* Brings an editor to the front and gives it the focus. */
void __cdecl SetActiveEdit(HWND editor);
/* Offers to save the modified editors; -1 when the user cancels or a file cannot be saved, else 0. */
int __cdecl SaveEditCheck(void);
/* Reloads the editors whose files have changed. */
void __cdecl VurlSync(void);
/* A printer's abort procedure: it keeps the windows alive, and returns FALSE after Cancel. */
BOOL CALLBACK PrintAbort(HDC printer, int code);
/* The folder of the lexer plug-ins, without a trailing backslash. */
const char* __cdecl GetLexersDirectory(void);

/* The project */

/* NULL while no project is open. Good until the project or its directory changes. */
const char* __cdecl VurlProjDir(void);
/* Has a source rebuilt whatever the dates say. The item is its HTREEITEM in the File View; any
   other is ignored. */
void __cdecl MarkFile(HANDLE item);

#ifdef __cplusplus
}
#endif

#endif
