// SciLexer.dll: Scintilla and Lexilla in one library, behind a window procedure that makes the
// control look as the kernel and its plug-ins expect it: 8-bit, with lexers chosen by message.

#include <windows.h>

#include <ILexer.h>
#include <Lexilla.h>
#include <Scintilla.h>

#include <algorithm>
#include <vector>

#include "vurl/lexer_messages.h"

namespace {

constexpr wchar_t kClassName[] = L"Scintilla";

WNDPROC scintillaProc;
std::vector<Lexilla::CreateLexerFn> lexerLibraries;

// A library stays loaded: controls may hold its lexers until the process ends.
void LoadLexerLibrary(const char* path) {
    const HMODULE library = path ? LoadLibraryA(path) : nullptr;
    if (!library) return;
    const auto create = reinterpret_cast<Lexilla::CreateLexerFn>(
        reinterpret_cast<void*>(GetProcAddress(library, LEXILLA_CREATELEXER)));
    if (create && std::ranges::find(lexerLibraries, create) == lexerLibraries.end()) {
        lexerLibraries.push_back(create);
    } else {
        FreeLibrary(library);
    }
}

Scintilla::ILexer5* CreateNamedLexer(const char* name) {
    if (!name) return nullptr;
    for (const auto create : lexerLibraries) {
        if (Scintilla::ILexer5* lexer = create(name)) return lexer;
    }
    return CreateLexer(name);
}

LRESULT SetLexer(HWND control, const char* name) {
    return scintillaProc(control, SCI_SETILEXER, 0, reinterpret_cast<LPARAM>(CreateNamedLexer(name)));
}

const char* LexerName(WPARAM number) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"  // numbers are what our callers have
    return LexerNameFromID(static_cast<int>(number));
#pragma GCC diagnostic pop
}

LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) try {
    switch (message) {
        case WM_CREATE: {
            const LRESULT result = scintillaProc(control, message, wParam, lParam);
            scintillaProc(control, SCI_SETCODEPAGE, 0, 0);
            return result;
        }
        case SCI_SETLEXER: return SetLexer(control, LexerName(wParam));
        case SCI_SETLEXERLANGUAGE: return SetLexer(control, reinterpret_cast<const char*>(lParam));
        case SCI_LOADLEXERLIBRARY: LoadLexerLibrary(reinterpret_cast<const char*>(lParam)); return 0;
        default: return scintillaProc(control, message, wParam, lParam);
    }
} catch (...) {
    return scintillaProc(control, SCI_SETSTATUS, SC_STATUS_FAILURE, 0);
}

bool RegisterControl(HINSTANCE instance) {
    WNDCLASSEXW windowClass{.cbSize = sizeof windowClass};
    if (!Scintilla_RegisterClasses(instance) || !GetClassInfoExW(instance, kClassName, &windowClass)) {
        return false;
    }
    scintillaProc = windowClass.lpfnWndProc;
    windowClass.lpfnWndProc = ControlProc;
    windowClass.lpszClassName = kClassName;
    return UnregisterClassW(kClassName, instance) && RegisterClassExW(&windowClass);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* processEnding) {
    if (reason == DLL_PROCESS_ATTACH) return RegisterControl(instance);
    if (reason == DLL_PROCESS_DETACH && !processEnding) Scintilla_ReleaseResources();
    return TRUE;
}
