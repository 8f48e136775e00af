#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>

#include "standard_streams.h"

// Windows has no SIGPIPE: a write to a closed pipe fails by itself.
void ReportBrokenPipeAsError() {}

// The C runtime reports a pipe whose reader has gone as EPIPE, or, where
// the system says the pipe is being closed, as EINVAL; the latter counts
// only when standard output is a pipe at all.
bool ReaderGone() {
    if (errno == EPIPE) return true;
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    return errno == EINVAL && GetFileType(output) == FILE_TYPE_PIPE;
}

bool StandardErrorIsTerminal() { return _isatty(_fileno(stderr)) != 0; }
