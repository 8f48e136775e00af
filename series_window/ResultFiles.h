#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "series.h"

// Where the two chart pictures go beside the CSV file: "reihe.csv" gives
// "reihe-vergleiche.png" and "reihe-laufzeit.png".
QString ComparisonPicturePath(const QString& csvPath);
QString TimePicturePath(const QString& csvPath);

// Writes the table as CSV (with a byte order mark, by which a spreadsheet
// knows UTF-8 at once) and the two charts as PNG files. Each file is replaced
// only once it is written completely. Gives nothing on success, otherwise a
// German message that names the file that could not be written.
std::optional<QString> SaveResults(const QString& csvPath, const SeriesTable& table,
                                   const QImage& comparisons, const QImage& times);
