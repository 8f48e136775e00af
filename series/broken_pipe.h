#pragma once

// Lets a write into a pipe whose reader has gone fail as an error of the
// stream, where the system would otherwise end the program by a signal.
void ReportBrokenPipeAsError();

// Whether the last failed write failed because the reader had gone.
bool ReaderGone();
