// Where the main window opens and how large it is, on a screen of 1920 x 1080
// with frames around its windows: at its stored place, moved up just as far
// as its whole frame needs, framed to its stored outer size.

#include <QScreen>
#include <ostream>

#include "main_window_fixture.h"

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

namespace {

constexpr QRect kScreen{0, 0, 1920, 1080};

using WindowPlaceTest = WindowTest;

TEST_F(WindowPlaceTest, AConstructedWindowStandsAtItsStoredLeftAndTop) {
    const TForm1 window;
    EXPECT_EQ(window.pos(), QPoint(581, 547));
}

using ShownWindowPlaceTest = MainWindowTest;

// 547 + the framed height would reach past 1080: the window is moved up until
// the bottom of its frame meets the bottom of the screen, and keeps its Left.
TEST_F(ShownWindowPlaceTest, TheWholeFrameIsMovedOntoTheScreen) {
    ASSERT_EQ(form().screen()->availableGeometry(), kScreen);
    const QRect frame = form().frameGeometry();
    ASSERT_GT(frame.height(), form().height())
        << "the window has no frame here, so its framed size cannot be told from its client size";
    EXPECT_EQ(frame.left(), 581);
    EXPECT_EQ(frame.bottom(), kScreen.bottom());
    EXPECT_EQ(form().pos(), QPoint(581, 1080 - frame.height()));
}

// Client and frame together take the stored outer size, so the window stands
// at 1080 - 606.
TEST_F(ShownWindowPlaceTest, TheFramedWindowHasItsStoredOuterSize) {
    EXPECT_EQ(form().frameGeometry(), QRect(581, 474, 925, 606));
    EXPECT_LT(form().width(), 925);
    EXPECT_LT(form().height(), 606);
}

}  // namespace
