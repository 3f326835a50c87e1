/* The target DLL of the N16, an invented processor. It has no help file, and says what it knows
 * of a word in a message box. */
#include <stdio.h>
#include <string.h>

#include "vurl/target.h"

static const char kMnemonics[] =
    "adc add and asr bcc bcs beq bge bgt ble blt bmi bne bpl bra call clr cmp com dec di div ei halt inc jmp "
    "ld ldb ldi lsl lsr mov mul neg nop or pop push ret reti rol ror sbc st stb sub swap tst wait xor";

static const char kDirectives[] =
    "align dc.b dc.l dc.w ds.b ds.l ds.w else end endif endm equ even if ifdef ifndef include list macro "
    "nolist "
    "org section set switch xdef xref";

static int HoldsWord(const char* list, const char* word) {
    while (*list) {
        const size_t length = strcspn(list, " ");
        if (length == strlen(word) && _strnicmp(list, word, length) == 0) return 1;
        list += length + (list[length] == ' ');
    }
    return 0;
}

static int LookUp(const char* list, const char* kind, const char* word, HWND editor, int showHelp) {
    if (!HoldsWord(list, word)) return 0;
    if (showHelp) {
        char text[80];
        snprintf(text, sizeof text, "%s is an N16 %s.", word, kind);
        MessageBoxA(editor, text, "N16", MB_ICONINFORMATION);
    }
    return 1;
}

__declspec(dllexport) const char* getMnemonics(void) {
    return kMnemonics;
}

__declspec(dllexport) const char* getDirectives(void) {
    return kDirectives;
}

__declspec(dllexport) int isMnemonic(const char* word, HWND editor, int showHelp) {
    return LookUp(kMnemonics, "instruction", word, editor, showHelp);
}

__declspec(dllexport) int isADirective(const char* word, HWND editor, int showHelp,
                                       const char* installDirectory) {
    (void)installDirectory;
    return LookUp(kDirectives, "assembler directive", word, editor, showHelp);
}
