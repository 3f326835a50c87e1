/* What a parser plug-in exports, undecorated: a DLL in the folder .Vurl_Parsers of the install
 * directory that understands the output of an external command. It is offered when it has the
 * first three. It is loaded for each use, so it can keep nothing from one to the next. */
#ifndef VURL_PARSER_H
#define VURL_PARSER_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The name that the user chooses it by. Asked at start-up, without InitDll. */
const char* __cdecl GetLexerName(void);

/* Before each call of the other two. */
void __cdecl InitDll(HWND mainWindow, HINSTANCE resources);

/* Before the command runs; the pane is a Scintilla control (see vurl/lexer_messages.h). The library
 * then stays loaded for as long as that window lives. */
void __cdecl SetLexer(HWND pane);

/* A line of the pane was double-clicked. It is not empty, and has no line end. */
void __cdecl ShowError(const char* line);

#ifdef __cplusplus
}
#endif

#endif
