#pragma once

#include <QString>

#include "series.h"

// What each chart shows for the series just measured, said in words for a
// screen reader: for each case measured, from what to what it grew over the
// dimensions and how it grew against N, without symbols that a German voice
// reads out as words.

// "Schlechtester Fall von 10 bis 999999 Vergleiche, wächst wie N. Bester
// Fall immer 1 Vergleich."
QString ComparisonsSummary(const SeriesTable& table);

// "Schlechtester Fall von 0,004 bis 210,500 Mikrosekunden je Suche, wächst
// wie N. …"
QString TimesSummary(const SeriesTable& table);
