#include "CellGrid.h"

#include <algorithm>
#include <cmath>

namespace {

int Scaled(int pixels, double zoom) {
    return std::max(1, static_cast<int>(std::lround(pixels * zoom)));
}

}  // namespace

CellGrid::CellGrid(int count, int width, double zoom)
    : count_(count),
      boxWidth_(Scaled(84, zoom)),
      boxHeight_(Scaled(52, zoom)),
      labelHeight_(Scaled(22, zoom)),
      gap_(Scaled(8, zoom)),
      valuePixels_(Scaled(24, zoom)),
      labelPixels_(Scaled(14, zoom)),
      line_(Scaled(2, zoom)) {
    columns_ = std::max(1, (width - gap_) / (boxWidth_ + gap_));
}

int CellGrid::Height() const {
    const int rows = (count_ + columns_ - 1) / columns_;
    return gap_ + rows * (labelHeight_ + boxHeight_ + gap_);
}

QRect CellGrid::Slot(int position) const {
    const int row = position / columns_;
    const int column = position % columns_;
    return {gap_ + column * (boxWidth_ + gap_), gap_ + row * (labelHeight_ + boxHeight_ + gap_),
            boxWidth_, labelHeight_ + boxHeight_};
}

QRect CellGrid::Box(int position) const {
    const QRect slot = Slot(position);
    return {slot.x(), slot.y() + labelHeight_, boxWidth_, boxHeight_};
}

QRect CellGrid::Label(int position) const {
    const QRect slot = Slot(position);
    return {slot.x(), slot.y(), boxWidth_, labelHeight_};
}

int CellGrid::PositionAt(QPoint point) const {
    const int column = (point.x() - gap_) / (boxWidth_ + gap_);
    const int row = (point.y() - gap_) / (labelHeight_ + boxHeight_ + gap_);
    if (point.x() < gap_ || point.y() < gap_ || column >= columns_) return -1;
    const int position = row * columns_ + column;
    if (position >= count_ || !Slot(position).contains(point)) return -1;
    return position;
}

std::pair<int, int> CellGrid::PositionsIn(const QRect& area) const {
    const int pitch = labelHeight_ + boxHeight_ + gap_;
    const int firstRow = std::max(0, (area.top() - gap_) / pitch);
    const int lastRow = std::max(0, (area.bottom() - gap_) / pitch);
    return {firstRow * columns_, std::min(count_ - 1, (lastRow + 1) * columns_ - 1)};
}
