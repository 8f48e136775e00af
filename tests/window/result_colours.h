#pragma once

#include <QColor>

// The colours in which the result label shows "JA" and "NEIN", written out
// here rather than taken from the program, so that a changed colour shows.
inline const QColor kResultGreen{0, 128, 0};
inline const QColor kResultRed{255, 0, 0};
