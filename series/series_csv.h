#pragma once

#include <string>

#include "series_table.h"

// The table as a CSV text in the form that a spreadsheet with German settings
// reads as it stands: UTF-8, a header row, fields separated by semicolons,
// numbers with a decimal comma, one line per step, each ended by a line feed.
std::string CsvText(const SeriesTable& table);
