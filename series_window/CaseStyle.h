#pragma once

#include <QColor>
#include <QIcon>
#include <QScatterSeries>
#include <array>

#include "series.h"

// How a case looks wherever it is drawn (the charts, the table's headers and
// the program's icon), told apart by every student: blue, orange and dark
// grey of clearly different lightness, also when red and green look alike,
// and a marker shape of its own: circle, square and triangle.
inline constexpr std::array<QRgb, kCaseCount> kCaseRgb = {0xff0072b2, 0xffe69f00, 0xff3c3c3c};
QColor CaseColour(SearchCase c);
QScatterSeries::MarkerShape CaseShape(SearchCase c);

// The case's marker in its colour, for the table's headers.
QIcon CaseIcon(SearchCase c);
