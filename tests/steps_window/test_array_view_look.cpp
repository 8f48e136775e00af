#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ArrayView.h"
#include "CellLook.h"
#include "StepsIcon.h"
#include "active_window.h"
#include "workbench.h"

namespace {

double Channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance, as contrast is measured: what a reader without any
// sense of hue still tells apart.
double Luminance(QRgb pixel) {
    return 0.2126 * Channel(qRed(pixel)) + 0.7152 * Channel(qGreen(pixel)) +
           0.0722 * Channel(qBlue(pixel));
}

bool Dark(QRgb pixel) { return Luminance(pixel) < 0.2; }

// How a painted cell looks: its fill's lightness and colour, how many dark
// pixels its left border is thick in the middle, and which share of its top
// edge is dark (a dashed border has gaps).
struct PaintedCell {
    double fillLuminance;
    QRgb fill;
    int borderWidth;
    double darkShareOfTopEdge;
};

PaintedCell Measure(const QImage& image, const QRect& box) {
    PaintedCell cell{};
    cell.fill = image.pixel(box.left() + 8, box.top() + 8);
    cell.fillLuminance = Luminance(cell.fill);
    const int middle = box.center().y();
    while (cell.borderWidth < box.width() / 2 &&
           Dark(image.pixel(box.left() + cell.borderWidth, middle))) {
        ++cell.borderWidth;
    }
    int dark = 0;
    for (int x = box.left(); x <= box.right(); ++x) dark += Dark(image.pixel(x, box.top()));
    cell.darkShareOfTopEdge = static_cast<double>(dark) / box.width();
    return cell;
}

class ArrayViewLook : public testing::Test {
protected:
    // Ten values, position 2 being compared after three steps, unless the
    // search is for the value at position 2, which is then found.
    QImage Painted(std::int32_t searched) {
        Dimension = 10;
        for (int p = 0; p < 10; ++p) TestArray[static_cast<std::size_t>(p)] = 10 * p + 1;
        Stepper stepper(searched);
        view_.resize(1200, 400);
        view_.ArrayChanged(stepper);
        for (int k = 0; k < 3; ++k) stepper.Forward();
        view_.Show(stepper);
        return view_.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The cells with more pixels of the cursor's colour than their width:
    // those the picking cursor or the focus mark frames.
    std::vector<int> Marked(const QImage& image) const {
        std::vector<int> positions;
        for (int p = 0; p < 10; ++p) {
            const QRect slot = view_.Grid().Slot(p);
            int blue = 0;
            for (int y = slot.top(); y <= slot.bottom(); ++y) {
                for (int x = slot.left(); x <= slot.right(); ++x) {
                    blue += QColor(image.pixel(x, y)) == CursorColour();
                }
            }
            if (blue > slot.width()) positions.push_back(p);
        }
        return positions;
    }

    ArrayView view_;
};

TEST_F(ArrayViewLook, PlainDoneAndComparedCellsDifferInLightnessAndBorder) {
    const QImage image = Painted(-1);
    const PaintedCell done = Measure(image, view_.CellBox(0));
    const PaintedCell compared = Measure(image, view_.CellBox(2));
    const PaintedCell plain = Measure(image, view_.CellBox(3));
    ASSERT_EQ(view_.StateAt(0), CellState::Done);
    ASSERT_EQ(view_.StateAt(2), CellState::Compared);
    ASSERT_EQ(view_.StateAt(3), CellState::Plain);

    // Each pair differs in lightness, not in hue alone.
    EXPECT_GT(plain.fillLuminance - done.fillLuminance, 0.15);
    EXPECT_GT(done.fillLuminance - compared.fillLuminance, 0.1);
    // The compared cell has the thickest border; the done cell's is dashed.
    EXPECT_GE(compared.borderWidth, 2 * plain.borderWidth);
    EXPECT_GT(compared.borderWidth, done.borderWidth);
    EXPECT_GT(plain.darkShareOfTopEdge, 0.95);
    EXPECT_GT(compared.darkShareOfTopEdge, 0.95);
    EXPECT_LT(done.darkShareOfTopEdge, 0.75);
    EXPECT_GT(done.darkShareOfTopEdge, 0.2);
    // Cells further on look as the first plain one does.
    const PaintedCell last = Measure(image, view_.CellBox(9));
    EXPECT_EQ(last.fill, plain.fill);
    EXPECT_EQ(last.borderWidth, plain.borderWidth);
}

// The program's icon shows a cell compared before and the cell being
// compared in the colours that the array paints them in.
TEST_F(ArrayViewLook, TheIconsCellsHaveTheArraysColours) {
    const QImage image = Painted(-1);
    const QImage icon = StepsIcon();
    EXPECT_EQ(QColor(icon.pixel(6, 16)), QColor(Measure(image, view_.CellBox(0)).fill));
    EXPECT_EQ(QColor(icon.pixel(18, 16)), QColor(Measure(image, view_.CellBox(2)).fill));
}

TEST_F(ArrayViewLook, AFoundCellShowsTheColourOfJaWithAThickBorder) {
    const QImage image = Painted(21);
    ASSERT_EQ(view_.StateAt(2), CellState::Found);
    const PaintedCell found = Measure(image, view_.CellBox(2));
    const PaintedCell plain = Measure(image, view_.CellBox(3));
    EXPECT_EQ(QColor(found.fill), QColor(0, 128, 0));
    EXPECT_GE(found.borderWidth, 2 * plain.borderWidth);
}

// The cursor that picks a cell marks its cell alone, and moves with it.
TEST_F(ArrayViewLook, ThePickingCursorMarksOneCell) {
    EXPECT_EQ(Marked(Painted(-1)), std::vector<int>{});
    view_.SetPicking(true);
    EXPECT_EQ(Marked(view_.grab().toImage()), std::vector<int>{2});
    QTest::keyClick(&view_, Qt::Key_Right);
    QTest::keyClick(&view_, Qt::Key_Right);
    EXPECT_EQ(Marked(view_.grab().toImage()), std::vector<int>{4});
    view_.SetPicking(false);
    EXPECT_EQ(Marked(view_.grab().toImage()), std::vector<int>{});
}

// While the view has the keyboard focus, the focus mark frames the focused
// cell alone, outside picking: the compared cell, or where End put it. The
// picking cursor takes its place, starting there, while a cell is to be
// picked.
TEST_F(ArrayViewLook, TheFocusMarkFramesTheFocusedCellWhileTheViewHasTheFocus) {
    EXPECT_EQ(Marked(Painted(-1)), std::vector<int>{});
    ASSERT_TRUE(ShowActive(view_, &view_));
    EXPECT_EQ(Marked(view_.grab().toImage()), std::vector<int>{2});
    QTest::keyClick(&view_, Qt::Key_End);
    EXPECT_EQ(Marked(view_.grab().toImage()), std::vector<int>{9});
    view_.SetPicking(true);
    EXPECT_EQ(view_.Cursor(), 9);
    QTest::keyClick(&view_, Qt::Key_Home);
    EXPECT_EQ(Marked(view_.grab().toImage()), std::vector<int>{0});
    view_.SetPicking(false);
    EXPECT_EQ(Marked(view_.grab().toImage()), std::vector<int>{9});
    view_.clearFocus();
    EXPECT_EQ(Marked(view_.grab().toImage()), std::vector<int>{});
}

// Each cell shows its position above its box: the label area holds ink.
TEST_F(ArrayViewLook, PositionsStandAboveTheCells) {
    const QImage image = Painted(-1);
    for (int p : {0, 9}) {
        const QRect slot = view_.Grid().Slot(p);
        const QRect box = view_.CellBox(p);
        int ink = 0;
        for (int y = slot.top(); y < box.top(); ++y) {
            for (int x = slot.left(); x <= slot.right(); ++x) ink += Dark(image.pixel(x, y));
        }
        EXPECT_GT(ink, 5) << "no position label over cell " << p;
    }
}

}  // namespace
