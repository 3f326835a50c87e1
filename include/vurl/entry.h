/* The entry of vurldll.dll, for the host. */
#ifndef VURL_ENTRY_H
#define VURL_ENTRY_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Runs the whole application on the calling thread, once for each process. Returns 0 when the main
 * window has closed, and also when start-up fails (the user has then been told why). A fatal
 * condition ends the process instead: 2, 3, 10, 20 or 1000.
 *
 * File names are relative to the install directory unless said otherwise. */
int __cdecl VurlWinMain(HINSTANCE resources, /* the module with the menus and dialogs: vurldll.dll */
                        HMODULE installed,   /* a module whose file lies in the install directory */
                        HINSTANCE previous,  /* NULL */
                        void* unused4,
                        const char* commandLine, /* a source file or a project to open, or "" */
                        int unused6, void* unused7, void* unused8, const char* title,
                        const char* userConfigFile, /* a full path */
                        const char* linkerConfigFile, const char* toolProfileFile,
                        const char* compilerOptionsFile, const char* asmOptionsFile,
                        const char* targetHelpFile,                      /* in WinHelp format, or NULL */
                        const char* targetSuffixes,                      /* such as ".abc;.def" */
                        const char* chipListFile, const char* targetDll, /* see vurl/target.h */
                        int targetPagedData, int linkerBankSize,         /* 0 when the target has no banks */
                        int misraInstalled);

#ifdef __cplusplus
}
#endif

#endif
