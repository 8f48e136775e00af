#pragma once

#include <string>

#include "series.h"

// Writes the table as an .xlsx workbook that a spreadsheet opens the same
// whatever its language: one sheet "Messreihe" with the CSV file's column
// headers and every figure as a number (formatted, not as text), the clock's
// cost and the time per comparison below, and beside the table the two
// charts as the spreadsheet's own scatter charts, each case in its colour
// and shape (the binary search's open and larger), on logarithmic axes for a logarithmic series.
// False when the file could not be written. The writer keeps the parts it packs in temporaryFolder,
// or, when it is empty, where the C library's temporary files go.
bool WriteSeriesWorkbook(const std::string& path, const SeriesTable& table, bool logarithmic,
                         const std::string& temporaryFolder = {});
