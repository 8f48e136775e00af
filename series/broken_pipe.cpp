#include "broken_pipe.h"

#include <cerrno>
#include <csignal>

// Only systems that end a writer to a closed pipe by a signal define SIGPIPE.
void ReportBrokenPipeAsError() {
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

bool ReaderGone() { return errno == EPIPE; }
