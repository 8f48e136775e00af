#pragma once

#include <QString>

#include "series.h"

// What a screen reader is told at the end of a series and after saving,
// written for the ear: the status line's news without colons, semicolons,
// brackets or unit symbols, which a German voice reads out as words, and
// with the series' key result, the time per comparison, that the status
// line leaves to the timing line beside it.

// "Fertig. 25 Schritte in 0,2 Sekunden gemessen. Je Vergleich 0,320
// Nanosekunden, die Steigung des schlechtesten Falls."
QString FinishedSpoken(const SeriesTable& table, std::int32_t askedSteps, double elapsedSeconds);
// "Abgebrochen. 4 von 25 Schritten gemessen."
QString StoppedSpoken(const SeriesTable& table);
// "Gespeichert als messreihe.csv, daneben die Arbeitsmappe und die
// Diagramme als PNG und SVG."
QString SavedSpoken(const QString& csvPath);
