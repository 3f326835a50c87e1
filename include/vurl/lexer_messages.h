/* The messages that choose a lexer. Scintilla 5 dropped them; Vurl's SciLexer.dll still answers. */
#ifndef VURL_LEXER_MESSAGES_H
#define VURL_LEXER_MESSAGES_H

#define SCI_SETLEXER 4001         /* wParam: a SCLEX_ number */
#define SCI_SETLEXERLANGUAGE 4006 /* lParam: the language's name */
#define SCI_LOADLEXERLIBRARY 4007 /* lParam: the path of a library that speaks the Lexilla protocol */

#endif
