#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "ParentConsole.h"

namespace {

// A handle that the parent passed on, redirected to a file or a pipe.
bool LeadsSomewhere(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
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

}  // namespace

void UseParentConsole() {
    BorrowParentConsole();
    // Both streams carry the same bytes as on every platform: a CSV written
    // to a file or a pipe gets no carriage returns added.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
