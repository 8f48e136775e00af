#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <vector>

#include "CellGrid.h"
#include "steps_window_fixture.h"

namespace {

// The regions a widget is asked to paint.
class PaintedRegions : public QObject {
public:
    explicit PaintedRegions(QWidget* widget) { widget->installEventFilter(this); }
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

using StepsFaults = StepsWindowFixture;

// A step repaints the cell compared before, which turns grey, and the one
// compared now, and no cell that did not change; so does Zurück. (That the
// cells' names change is heard over the accessibility bus: steps_e2e counts
// the cells' events; the offscreen platform passes none on.)
TEST_F(StepsFaults, AStepRepaintsThePreviousCellAndTheNewOne) {
    Search(At(19) + 1);
    Button("step")->click();
    Button("step")->click();
    QApplication::processEvents();
    ArrayView* view = window_->Array();
    for (const char* command : {"step", "back"}) {
        PaintedRegions painted(view);
        Button(command)->click();
        QApplication::processEvents();
        for (const int cell : {1, 2}) {
            EXPECT_TRUE(painted.region.contains(view->Grid().Slot(cell)))
                << command << ": cell " << cell << " not repainted";
        }
        EXPECT_FALSE(painted.region.intersects(view->Grid().Slot(5))) << command;
        view->removeEventFilter(&painted);
    }
    EXPECT_EQ(view->StateAt(1), CellState::Compared);
    EXPECT_EQ(view->StateAt(2), CellState::Plain);
}

// The picking cursor stops at the last cell, by Right, Down and End alike.
TEST_F(StepsFaults, TheCursorStaysWithinTheArray) {
    ArrayView* view = window_->Array();
    Button("pick")->click();
    ASSERT_TRUE(view->Picking());
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(view->Cursor(), 19);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(view->Cursor(), 19);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(view->Cursor(), 19);
    QTest::keyClick(view, Qt::Key_Home);
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(view->Cursor(), 0);
}

// A click right of the last column, in the row's height, picks no cell, not
// the next row's first.
TEST(CellGridClicks, RightOfTheLastColumnIsNoCell) {
    const CellGrid grid(20, 700, 1.0);
    const int last = grid.Columns() - 1;
    ASSERT_LT(last, 19);
    for (int row = 0; row * grid.Columns() < 20; ++row) {
        const QRect slot =
            grid.Slot(row * grid.Columns() + std::min(last, 19 - row * grid.Columns()));
        for (int x = grid.Slot(last).right() + 1; x < 700; x += 3) {
            EXPECT_EQ(grid.PositionAt(QPoint(x, slot.center().y())), -1)
                << "x " << x << " row " << row;
        }
    }
}

// Zurück while playing stops the play before it steps back.
TEST_F(StepsFaults, ZurueckStopsPlaying) {
    Search(At(19) + 1);
    Button("play")->click();
    ASSERT_EQ(Button("play")->text(), QStringLiteral("&Anhalten"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->Scan().Taken() >= 2; }, 3000));
    Button("back")->click();
    const int stoppedAt = window_->Scan().StepsTaken();
    EXPECT_EQ(Button("play")->text(), QStringLiteral("&Abspielen"));
    QTest::qWait(700);
    EXPECT_EQ(window_->Scan().StepsTaken(), stoppedAt) << "the play went on after Zurück";
}

// The play's pace follows the speed as it is changed.
TEST_F(StepsFaults, ThePlaySpeedFollowsAChange) {
    // The player is the timer that ticks at the starting speed, 2 a second.
    QTimer* player = nullptr;
    for (QTimer* timer : window_->findChildren<QTimer*>()) {
        if (timer->interval() == 500) player = timer;
    }
    ASSERT_NE(player, nullptr);
    auto* speed = Find<QSpinBox>("speed");
    for (const int perSecond : {10, 1, 50, 4}) {
        speed->setValue(perSecond);
        EXPECT_EQ(player->interval(), 1000 / perSecond) << perSecond << " a second";
    }
}

// Played at the fastest speed, the search still tells its answer NEIN.
TEST_F(StepsFaults, TheAnswerNeinIsToldWhenPlayedFast) {
    Find<QSpinBox>("speed")->setValue(50);
    Button("notHeld")->click();
    Button("play")->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_->Scan().Finished(); }, 5000));
    EXPECT_TRUE(window_->Announced().contains(QStringLiteral("NEIN")))
        << window_->Announced().toStdString();
}

}  // namespace
