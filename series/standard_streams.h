#pragma once

// How the program's standard streams behave, which differs by platform.

// Lets a write into a pipe whose reader has gone fail as an error of the
// stream, where the system would otherwise end the program by a signal.
void ReportBrokenPipeAsError();

// Whether the last failed write failed because the reader had gone.
bool ReaderGone();

// Whether standard error goes to a terminal, where a progress line helps,
// rather than to a file or a pipe, where it would be noise.
bool StandardErrorIsTerminal();
