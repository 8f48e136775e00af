#pragma once

#include <QRect>
#include <utility>

// Where the cells of the array lie: left to right in rows that wrap at the
// given width, each cell with its position above and its value inside. The
// sizes grow with the zoom level.
class CellGrid {
public:
    CellGrid(int count, int width, double zoom);

    int Height() const;
    // The cell's box, position label included.
    QRect Slot(int position) const;
    // The box that holds the value.
    QRect Box(int position) const;
    QRect Label(int position) const;
    // The position whose cell holds the point, -1 where none does.
    int PositionAt(QPoint point) const;
    // The first and the last position whose cells meet the rectangle; the
    // first is past the last when none does.
    std::pair<int, int> PositionsIn(const QRect& area) const;

    int Columns() const { return columns_; }
    int ValuePixels() const { return valuePixels_; }
    int LabelPixels() const { return labelPixels_; }
    int Line() const { return line_; }

private:
    int count_;
    int columns_;
    int boxWidth_;
    int boxHeight_;
    int labelHeight_;
    int gap_;
    int valuePixels_;
    int labelPixels_;
    int line_;
};
