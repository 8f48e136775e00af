#pragma once

#include "series.h"

// Opens the series window with the given settings and runs the event loop
// until it closes; gives the exit code. The program's own options are read
// already, so Qt is handed the program's name and its platform's drawing
// options alone (ToolkitArguments.h): none of Qt's options can change the
// window.
int RunSeriesWindow(char* programName, const SeriesSettings& settings);
