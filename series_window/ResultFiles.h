#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "series.h"

class SeriesChartView;

// A file beside the CSV file, named after it: "reihe.csv" with the ending
// "-vergleiche.png" gives "reihe-vergleiche.png".
QString BesideCsv(const QString& csvPath, const QString& ending);
QString ComparisonPicturePath(const QString& csvPath);
QString TimePicturePath(const QString& csvPath);

// Every file that saving to csvPath writes, the CSV file first.
QStringList ResultPaths(const QString& csvPath);

// Where the file dialog opens the first time: the user's documents folder,
// or the home folder where there is none; never the program's own folder,
// where a program started from a menu runs.
QString FirstSaveFolder();

// The path a user chose, with ".csv" added when its file name has no ending.
QString WithCsvEnding(const QString& chosen);

// Those of the files that saving to csvPath writes that exist already as
// files.
QStringList ExistingResults(const QString& csvPath);

// Writes the table as CSV (with a byte order mark, by which a spreadsheet
// knows UTF-8 at once) and as an .xlsx workbook with its charts, and each
// chart whole as PNG and SVG files. Every file is first written whole, each
// byte of it, to a temporary file beside it; only when all are, they take
// the places of the old ones. Gives nothing on success, otherwise a German
// message that names what could not be written, why (the chosen folder, the
// temporary folder, the name), and which of the files there before stayed
// as they were.
std::optional<QString> SaveResults(const QString& csvPath, const SeriesTable& table,
                                   const SeriesChartView& comparisons,
                                   const SeriesChartView& times);
