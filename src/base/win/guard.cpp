/*
 * Turns a caught exception into a message box and lets the caller go on, except that lack of
 * memory ends the process.
 */
#include "base/win/guard.h"

#include <exception>
#include <new>

namespace vurl {
namespace {

// Needs no memory of ours.
void ShowError(const char* text) {
    MessageBoxA(nullptr, text, "Error", MB_ICONEXCLAMATION | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace

void EndProcess(ExitCode code) {
    ExitProcess(static_cast<UINT>(code));
}

void OutOfMemory() {
    ShowError(" NOT ENOUGH MEMORY !!");
    EndProcess(ExitCode::OutOfMemory);
}

void ReportException() noexcept {
    try {
        // Rethrows the exception being handled, to sort it by type; outside a catch block this
        // would end in std::terminate.
        throw;
    } catch (const std::bad_alloc&) {
        OutOfMemory();
    } catch (const std::exception& error) {
        ShowError(error.what());
    } catch (...) {
        ShowError("Internal error");
    }
}

}  // namespace vurl
