#pragma once

#include "series.h"

// Opens the series window with the given settings and runs the event loop
// until it closes; gives the exit code.
int RunSeriesWindow(int& argc, char** argv, const SeriesSettings& settings);
