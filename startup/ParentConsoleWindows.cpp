#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <iostream>

#include "ParentConsole.h"
#include "WideConsoleBufferWindows.h"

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

// The console that a C stream reaches, borrowed or handed on by the parent;
// none where it leads to a file or a pipe.
HANDLE ConsoleOf(FILE* stream) {
    DWORD mode = 0;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0 ? handle : nullptr;
}

// The program's streams write their UTF-8 to a console as wide characters,
// through buffers that outlive the streams' last flush at exit.
void WriteWideToConsoles() {
    if (const HANDLE console = ConsoleOf(stdout)) std::cout.rdbuf(new WideConsoleBuffer(console));
    if (const HANDLE console = ConsoleOf(stderr)) std::cerr.rdbuf(new WideConsoleBuffer(console));
}

}  // namespace

void UseParentConsole() {
    BorrowParentConsole();
    WriteWideToConsoles();
    // Into a file or a pipe both streams carry the same bytes as on every
    // platform, UTF-8: a CSV gets no carriage returns added.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
