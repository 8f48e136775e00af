#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of the given outer size opens: at the wanted top-left corner
// where it fits within the available area, otherwise moved up and left just
// as far as needed, never past the area's top-left corner.
QPoint PlaceWithin(const QRect& available, const QPoint& wanted, const QSize& outerSize);
