#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "ParentConsole.h"

namespace {

// A handle that the parent passed on, redirected to a file or a pipe.
bool LeadsSomewhere(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The console's output code page before the program set UTF-8.
UINT previousCodePage = 0;

void RestoreCodePage() {
    if (previousCodePage != 0) SetConsoleOutputCP(previousCodePage);
    previousCodePage = 0;
}

// Ctrl+C and closing the console end the program the default way, after the
// console has its code page back.
BOOL WINAPI RestoreOnInterrupt(DWORD) {
    RestoreCodePage();
    return FALSE;
}

// The program writes UTF-8: the console shows it as such whatever code page
// it has (850 in a German cmd, 1252 in PowerShell), and gets its own back
// when the program ends.
void WriteUtf8ToConsole() {
    const UINT codePage = GetConsoleOutputCP();
    if (codePage == CP_UTF8 || !SetConsoleOutputCP(CP_UTF8)) return;
    previousCodePage = codePage;
    std::atexit(RestoreCodePage);
    SetConsoleCtrlHandler(RestoreOnInterrupt, TRUE);
}

// A GUI-subsystem program gets no console: one started from cmd or
// PowerShell borrows that console for the streams not already redirected.
void BorrowParentConsole() {
    const bool output = LeadsSomewhere(STD_OUTPUT_HANDLE);
    const bool error = LeadsSomewhere(STD_ERROR_HANDLE);
    if ((output && error) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!output) std::freopen("CONOUT$", "w", stdout);
    if (!error) std::freopen("CONOUT$", "w", stderr);
}

// A stream that reaches a console, borrowed or handed on by the parent.
bool ReachesConsole(FILE* stream) {
    DWORD mode = 0;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

void UseParentConsole() {
    BorrowParentConsole();
    if (ReachesConsole(stdout) || ReachesConsole(stderr)) WriteUtf8ToConsole();
    // Both streams carry the same bytes as on every platform: a CSV written
    // to a file or a pipe gets no carriage returns added, and stays UTF-8.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
