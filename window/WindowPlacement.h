#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of the given outer size opens: at the wanted top-left corner
// where it fits within the available area, otherwise moved up and left just
// as far as needed, never past the area's top-left corner.
QPoint PlaceWithin(const QRect& available, const QPoint& wanted, const QSize& outerSize);

// The client size that gives the wanted outer size within the frame that the
// desktop draws around a client of the current size.
QSize ClientSizeFor(const QSize& outerSize, const QSize& currentFrame, const QSize& currentClient);
