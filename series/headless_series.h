#pragma once

#include <ostream>

#include "series_settings.h"

// Runs a series to its end without a window and writes its table as CSV to
// out. Gives the program's exit code: 0, or 1 after telling errors that out
// refused the text.
// With showProgress, errors shows how far a long series has come.
int WriteSeriesCsv(const SeriesSettings& settings, std::ostream& out, std::ostream& errors,
                   bool showProgress = false);

// Writes the help text to out, with the same exit codes: 1 after telling
// errors that out refused it (a full disk), or, without a word, when out's
// reader has gone.
int WriteHelp(std::ostream& out, std::ostream& errors);
