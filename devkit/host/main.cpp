// vurl.exe: the small host that loads the kernel.

#include <windows.h>

#include "base/win/files.h"
#include "devkit/host/host.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, char* commandLine, int) {
    return vurl::RunHost(vurl::ModuleDirectory(instance), commandLine);
}
