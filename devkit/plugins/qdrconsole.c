/* A stand-in for the console wrapper: it hands the rest of its command line to the command
 * interpreter, with its own standard handles, and ends with that one's exit code. */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char* Arguments(void) {
    const char* rest = GetCommandLineA();
    for (int quoted = 0; *rest && (quoted || *rest != ' '); ++rest) quoted ^= *rest == '"';
    return rest + strspn(rest, " ");
}

int main(void) {
    const char* interpreter = getenv("COMSPEC") ? getenv("COMSPEC") : "cmd.exe";
    const size_t size = strlen(interpreter) + strlen(Arguments()) + 32;
    char* command = malloc(size);
    if (!command) return EXIT_FAILURE;
    /* With /S the outer quotes go and all others stay. */
    snprintf(command, size, "\"%s\" /S /C \"%s\"", interpreter, Arguments());

    STARTUPINFOA startup = {.cb = sizeof startup,
                            .dwFlags = STARTF_USESTDHANDLES,
                            .hStdInput = GetStdHandle(STD_INPUT_HANDLE),
                            .hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE),
                            .hStdError = GetStdHandle(STD_ERROR_HANDLE)};
    PROCESS_INFORMATION child;
    DWORD code = EXIT_FAILURE;
    /* A busy Wine now and then loses a start with ERROR_INTERNAL_ERROR; the next try succeeds. */
    BOOL started = FALSE;
    for (int tries = 0; !started && tries < 3; ++tries) {
        started = CreateProcessA(NULL, command, NULL, NULL, TRUE, 0, NULL, NULL, &startup, &child);
        if (!started && GetLastError() != ERROR_INTERNAL_ERROR) break;
    }
    if (started) {
        WaitForSingleObject(child.hProcess, INFINITE);
        GetExitCodeProcess(child.hProcess, &code);
    } else {
        fprintf(stderr, "qdrconsole (stand-in): cannot start %s (error %lu)\n", interpreter, GetLastError());
    }
    free(command);
    return (int)code;
}
