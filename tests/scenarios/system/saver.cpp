// Saves a file over and over until it is killed: each time it reads the file and writes it back with
// every byte's lowest bit turned over, and then sets the event that it was given.
//
//   saver PATH EVENT

#include <windows.h>

#include "base/win/files.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const HANDLE saved = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]);
    for (;;) {
        auto bytes = vurl::ReadWholeFile(argv[1]);
        if (!bytes) return 1;
        for (char& byte : *bytes) byte ^= 1;
        if (!vurl::SafeWriteFile(argv[1], *bytes)) return 1;
        SetEvent(saved);
    }
}
