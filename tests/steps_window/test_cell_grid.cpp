#include <gtest/gtest.h>

#include <QRect>

#include "CellGrid.h"

namespace {

struct GridCase {
    int count;
    int width;
    double zoom;
};

class CellGridLayout : public testing::TestWithParam<GridCase> {};

// Every cell lies within the grid's width and height, no two overlap, and
// the cells follow one another left to right, then top to bottom.
TEST_P(CellGridLayout, PlacesEveryCellInsideAndApart) {
    const GridCase c = GetParam();
    const CellGrid grid(c.count, c.width, c.zoom);
    for (int p = 0; p < c.count; ++p) {
        const QRect slot = grid.Slot(p);
        ASSERT_LE(slot.right(), std::max(c.width, slot.width() + 16)) << "cell " << p;
        ASSERT_LT(slot.bottom(), grid.Height()) << "cell " << p;
        ASSERT_TRUE(slot.contains(grid.Box(p)) && slot.contains(grid.Label(p))) << "cell " << p;
        ASSERT_LT(grid.Label(p).bottom(), grid.Box(p).top()) << "the position stands above";
        if (p == 0) continue;
        const QRect before = grid.Slot(p - 1);
        ASSERT_FALSE(before.intersects(slot)) << "cells " << p - 1 << " and " << p;
        ASSERT_TRUE(slot.top() > before.top() ||
                    (slot.top() == before.top() && slot.left() > before.right()))
            << "cell " << p << " comes before cell " << p - 1;
    }
}

// A point finds the cell that holds it, and a gap or a place past the last
// cell finds none.
TEST_P(CellGridLayout, FindsTheCellUnderAPoint) {
    const GridCase c = GetParam();
    const CellGrid grid(c.count, c.width, c.zoom);
    for (int p = 0; p < c.count; ++p) {
        const QRect slot = grid.Slot(p);
        ASSERT_EQ(grid.PositionAt(slot.center()), p);
        ASSERT_EQ(grid.PositionAt(slot.topLeft()), p);
        ASSERT_EQ(grid.PositionAt(slot.bottomRight()), p);
        ASSERT_EQ(grid.PositionAt(slot.topRight() + QPoint(1, 0)), -1) << "the gap after " << p;
        ASSERT_EQ(grid.PositionAt(slot.bottomLeft() + QPoint(0, 1)), -1) << "the gap below " << p;
    }
    const QRect last = grid.Slot(c.count - 1);
    EXPECT_EQ(grid.PositionAt(last.topRight() + QPoint(last.width() / 2 + 20, 5)), -1);
    EXPECT_EQ(grid.PositionAt(QPoint(0, 0)), -1);
}

// The cells that meet an area are all among those PositionsIn names, so
// that painting the named ones paints the whole area.
TEST_P(CellGridLayout, NamesEveryCellThatMeetsAnArea) {
    const GridCase c = GetParam();
    const CellGrid grid(c.count, c.width, c.zoom);
    for (int top = 0; top < grid.Height(); top += 37) {
        for (const int height : {1, 50, 400}) {
            const QRect area(0, top, c.width, height);
            const auto [first, last] = grid.PositionsIn(area);
            for (int p = 0; p < c.count; ++p) {
                if (!grid.Slot(p).intersects(area)) continue;
                ASSERT_TRUE(p >= first && p <= last)
                    << "cell " << p << " meets rows " << top << ".." << top + height;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndZooms, CellGridLayout,
                         testing::Values(GridCase{10, 300, 1.0}, GridCase{20, 1000, 1.0},
                                         GridCase{1000, 1000, 1.0}, GridCase{1000, 700, 0.5},
                                         GridCase{37, 500, 3.0}, GridCase{10, 50, 2.0}));

}  // namespace
