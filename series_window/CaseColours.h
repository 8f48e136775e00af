#pragma once

#include <QColor>

#include "series.h"

// One colour per case in both charts, told apart also where colours are
// hard to tell apart: green, blue and red of different lightness.
QColor CaseColour(SearchCase c);
