#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "standard_streams.h"

// A writer to a closed pipe is ended by SIGPIPE unless it ignores it; then
// the write fails with EPIPE.
void ReportBrokenPipeAsError() { std::signal(SIGPIPE, SIG_IGN); }

bool ReaderGone() { return errno == EPIPE; }

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) != 0; }
