#pragma once

#include <QColor>
#include <QString>

#include "cell_state.h"

// How a cell of the array shows its state. Every state differs from the
// others in lightness and in its border or a mark, not in hue alone; the
// colours are taken from a palette that readers with any common
// colour-vision deficiency tell apart. A found cell shows the main window's
// colour for "JA".
struct CellLook {
    QColor fill;
    QColor ink;
    QColor border;
    // The border's width in units of the cell's thin line.
    int borderWidth;
    Qt::PenStyle borderStyle;
    // A sign in the cell's corner: ✓ found, ≠ compared without a match, ?
    // being compared; none for the others.
    QString mark;
};

// The fills of a cell being compared and of one compared before, which the
// program's icon shows too.
inline constexpr QRgb kComparedFill = 0xffe69f00;
inline constexpr QRgb kDoneFill = 0xffc8c8c8;

CellLook LookOf(CellState state);

// The frame of the cursor that picks a cell, a blue that stands apart from
// every state's fill and border.
QColor CursorColour();
