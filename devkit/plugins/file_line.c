/* A stand-in parser plug-in, for messages that begin with "file:line". */
#include <windows.h>

#include <SciLexer.h>
#include <Scintilla.h>
#include <stdlib.h>
#include <string.h>

#include "vurl/lexer_messages.h"
#include "vurl/parser.h"
#include "vurl/services.h"

__declspec(dllexport) const char* GetLexerName(void) {
    return "file:line (stand-in)";
}

__declspec(dllexport) void InitDll(HWND mainWindow, HINSTANCE resources) {
    (void)mainWindow;
    (void)resources;
}

__declspec(dllexport) void SetLexer(HWND pane) {
    SendMessageA(pane, SCI_SETLEXER, SCLEX_ERRORLIST, 0);
    SendMessageA(pane, SCI_STYLESETFORE, SCE_ERR_GCC, RGB(192, 0, 0));
}

/* The first colon that a digit follows, or NULL. */
static const char* FindLineNumber(const char* text) {
    const char* colon = strchr(text, ':');
    while (colon && (colon[1] < '0' || colon[1] > '9')) colon = strchr(colon + 1, ':');
    return colon;
}

static void GoToLine(const char* path, int line) {
    const HWND editor = VurlFileGet(path) ? GetSourceWindow(path) : NULL;
    if (!editor) {
        VurlMultError("Can't Locate File: ", path, NULL);
        return;
    }
    SetActiveEdit(editor);
    SendMessageA(GetWindow(editor, GW_CHILD), SCI_ENSUREVISIBLE, line - 1, 0);
    SendMessageA(GetWindow(editor, GW_CHILD), SCI_GOTOLINE, line - 1, 0);
}

__declspec(dllexport) void ShowError(const char* line) {
    const char* start = NonBlank(line);
    const char* colon = FindLineNumber(start);
    if (!colon || colon == start) {
        VurlBeep(0);
        return;
    }
    const size_t length = colon - start;
    char* path = memcpy(alloc(length + 1, NULL), start, length);
    GoToLine(path, atoi(colon + 1));
    lfree(path, NULL);
}
