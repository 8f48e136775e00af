#include "WindowPlacement.h"

#include <algorithm>

namespace {

int PlaceAlong(int areaStart, int areaLength, int wanted, int length) {
    return std::max(areaStart, std::min(wanted, areaStart + areaLength - length));
}

}  // namespace

QPoint PlaceWithin(const QRect& available, const QPoint& wanted, const QSize& outerSize) {
    return {PlaceAlong(available.x(), available.width(), wanted.x(), outerSize.width()),
            PlaceAlong(available.y(), available.height(), wanted.y(), outerSize.height())};
}

QSize ClientSizeFor(const QSize& outerSize, const QSize& currentFrame, const QSize& currentClient) {
    return (outerSize - (currentFrame - currentClient)).expandedTo({0, 0});
}
