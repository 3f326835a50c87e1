/* What a target DLL exports, undecorated. It stays loaded while the application runs. */
#ifndef VURL_TARGET_H
#define VURL_TARGET_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The words that assembler editors colour, separated by blanks. */
const char* __cdecl getMnemonics(void);
const char* __cdecl getDirectives(void);

/* Context help for a word of an assembler editor: nonzero when the DLL knows the word. With
 * showHelp it also shows what it has on it. isADirective is asked when isMnemonic returned 0. */
int __cdecl isMnemonic(const char* word, HWND editor, int showHelp);
int __cdecl isADirective(const char* word, HWND editor, int showHelp, const char* installDirectory);

#ifdef __cplusplus
}
#endif

#endif
