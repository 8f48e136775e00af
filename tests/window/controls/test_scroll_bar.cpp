/*
 * Checks that requests from keys, mouse, program and assistive technology bring a scroll bar to
 * the right position within its bounds, and that OnChange runs just when the position moves. The
 * fixture shows one focused bar, and its handler appends the position and bounds at each call to
 * seen_, so tests can compare exact call sequences. Configure applies the settings first and binds
 * that handler last; otherwise the set-up itself would be recorded. Derived parameterised fixtures
 * cover key and mouse maps, clamping, bound changes and refused ranges, while single tests cover
 * linked bars, dragging, tab order and focus drawing.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "EInvalidOperation.h"
#include "TScrollBar.h"
#include "active_window.h"
#include "scroll_bar_parts.h"

namespace {

// A change as the handler saw it: the position and the bounds at that moment.
struct Seen {
    int position;
    int min;
    int max;
    bool operator==(const Seen&) const = default;
};

// A bar with the geometry of the window's bars, shown in an active window and
// focused, whose OnChange records every call.
class ScrollBarTest : public testing::Test {
protected:
    void SetUp() override {
        top_.resize(340, 60);
        bar_.setGeometry(8, 20, 321, 17);
        // If the window does not become active, this fatal failure skips the test body, since key
        // and focus results would mean nothing.
        ASSERT_TRUE(ShowActive(top_, &bar_));
    }

    // Sets the bar up before the handler is bound, as the window is built.
    void Configure(int min, int max, int position, int smallChange, int largeChange) {
        // The order matters. The maximum goes first because a minimum above it is refused, and a
        // fresh bar ends at 100. The position follows both bounds because it is clamped to them:
        // 500 would become 100 if it were set before a maximum of 1000.
        bar_.setMax(max);
        bar_.setMin(min);
        bar_.setPosition(position);
        bar_.setSmallChange(smallChange);
        bar_.setLargeChange(largeChange);
        Record();
    }

    // Assigning OnChange replaces the handler bound before. The values are read from the bar
    // during the call, so an entry shows what a handler can rely on at that moment.
    void Record() {
        bar_.OnChange = [this](QObject* sender) {
            EXPECT_EQ(sender, &bar_);
            seen_.push_back({bar_.position(), bar_.min(), bar_.max()});
        };
    }

    // Drops the bounds for tests in which only the position can change.
    std::vector<int> SeenPositions() const {
        std::vector<int> positions;
        for (const Seen& seen : seen_) {
            positions.push_back(seen.position);
        }
        return positions;
    }

    // The left button pressed, moved with or released.
    void Mouse(QEvent::Type type, QPoint at) {
        // Follows Qt's rule for mouse events: button is the one that caused the event, so a move
        // has none, while held is the state after the event, so a release no longer contains the
        // left button.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, bar_.mapToGlobal(at), button, held, Qt::NoModifier);
        // sendEvent delivers the event before it returns, so calls made by the handler are in
        // seen_ right away.
        QApplication::sendEvent(&bar_, &event);
    }

    void ClickAt(QPoint at) {
        Mouse(QEvent::MouseButtonPress, at);
        Mouse(QEvent::MouseButtonRelease, at);
    }

    QWidget top_;
    TScrollBar bar_{&top_};
    std::vector<Seen> seen_;
};

TEST_F(ScrollBarTest, StartsWithTheClassDefaults) {
    // Uses a new bar because the fixture's has already been given a geometry and shown.
    TScrollBar fresh;
    EXPECT_EQ(fresh.orientation(), Qt::Horizontal);
    EXPECT_EQ(fresh.min(), 0);
    EXPECT_EQ(fresh.max(), 100);
    EXPECT_EQ(fresh.position(), 0);
    EXPECT_EQ(fresh.smallChange(), 1);
    EXPECT_EQ(fresh.largeChange(), 1);
    EXPECT_EQ(fresh.pageSize(), 0);
    EXPECT_EQ(fresh.focusPolicy(), Qt::StrongFocus);
}

// The window's dimension bar is built with these setters in this order,
// before its handler is bound.
TEST_F(ScrollBarTest, TakesTheDimensionBarsSettingsInTheOrderTheWindowStoresThem) {
    bar_.setLargeChange(100);
    // Has to come before the position: 1000 would be clamped to the default maximum of 100. The
    // small change is not set at all and must keep its default of 1.
    bar_.setMax(999999);
    bar_.setMin(10);
    bar_.setPageSize(0);
    bar_.setPosition(1000);

    EXPECT_EQ(bar_.largeChange(), 100);
    EXPECT_EQ(bar_.min(), 10);
    EXPECT_EQ(bar_.max(), 999999);
    EXPECT_EQ(bar_.position(), 1000);
    EXPECT_EQ(bar_.smallChange(), 1);
}

struct KeyCase {
    const char* name;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
    Qt::Key key;
    int expected;
};

class ScrollBarKeyTest : public ScrollBarTest, public testing::WithParamInterface<KeyCase> {};

// From 500 in 10..1000 with steps of 3 and 50.
TEST_P(ScrollBarKeyTest, KeyAsksForItsPosition) {
    Configure(10, 1000, 500, 3, 50);

    QTest::keyClick(&bar_, GetParam().key);

    EXPECT_EQ(bar_.position(), GetParam().expected);
    // Comparing the whole list also proves that one key press makes exactly one call.
    EXPECT_EQ(SeenPositions(), std::vector<int>{GetParam().expected});
}

// The line keys move by 3 and the page keys by 50, so 500 gives 497 or 503 and 450 or 550. Home
// and End go to the bounds themselves, 10 and 1000.
INSTANTIATE_TEST_SUITE_P(
    KeyMap, ScrollBarKeyTest,
    testing::Values(KeyCase{"Left", Qt::Key_Left, 497}, KeyCase{"Up", Qt::Key_Up, 497},
                    KeyCase{"Right", Qt::Key_Right, 503}, KeyCase{"Down", Qt::Key_Down, 503},
                    KeyCase{"PageUp", Qt::Key_PageUp, 450},
                    KeyCase{"PageDown", Qt::Key_PageDown, 550}, KeyCase{"Home", Qt::Key_Home, 10},
                    KeyCase{"End", Qt::Key_End, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

struct EndCase {
    const char* name;
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
    int start;
    Qt::Key key;
    int expected;
};

class ScrollBarEndTest : public ScrollBarTest, public testing::WithParamInterface<EndCase> {};

// In 10..1000 with steps of 3 and 50: a request beyond an end stops there, and
// one that leaves the position where it is runs no handler.
TEST_P(ScrollBarEndTest, KeyStopsAtTheEnds) {
    Configure(10, 1000, GetParam().start, 3, 50);

    QTest::keyClick(&bar_, GetParam().key);

    EXPECT_EQ(bar_.position(), GetParam().expected);
    // The expected calls follow from the case: from 11, Left asks for 8, stops at 10 and is
    // reported once; from 10 it also stops at 10, but nothing has moved, so the list is empty.
    const std::vector<int> expectedCalls = GetParam().expected == GetParam().start
                                               ? std::vector<int>{}
                                               : std::vector<int>{GetParam().expected};
    EXPECT_EQ(SeenPositions(), expectedCalls);
}

// The starts near an end are closer to it than one step, so the clamp decides the result: PageDown
// from 980 asks for 1030 and gets 1000.
INSTANTIATE_TEST_SUITE_P(Ends, ScrollBarEndTest,
                         testing::Values(EndCase{"LeftNearMin", 11, Qt::Key_Left, 10},
                                         EndCase{"PageUpNearMin", 40, Qt::Key_PageUp, 10},
                                         EndCase{"RightNearMax", 999, Qt::Key_Right, 1000},
                                         EndCase{"PageDownNearMax", 980, Qt::Key_PageDown, 1000},
                                         EndCase{"LeftAtMin", 10, Qt::Key_Left, 10},
                                         EndCase{"HomeAtMin", 10, Qt::Key_Home, 10},
                                         EndCase{"RightAtMax", 1000, Qt::Key_Right, 1000},
                                         EndCase{"EndAtMax", 1000, Qt::Key_End, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RequestCase {
    const char* name;
    friend void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }
    int request;
    int expected;
};

class ScrollBarRequestTest : public ScrollBarTest,
                             public testing::WithParamInterface<RequestCase> {};

// From 500 in 10..1000.
TEST_P(ScrollBarRequestTest, ProgramRequestIsClampedAndReportedOnlyWhenItMoves) {
    Configure(10, 1000, 500, 1, 1);

    // The handler is already bound, so a change made by the program is reported just as one made
    // by the user.
    bar_.setPosition(GetParam().request);

    EXPECT_EQ(bar_.position(), GetParam().expected);
    const std::vector<int> expectedCalls =
        GetParam().expected == 500 ? std::vector<int>{} : std::vector<int>{GetParam().expected};
    EXPECT_EQ(SeenPositions(), expectedCalls);
}

// Assistive technology sets the value through the same clamp.
TEST_P(ScrollBarRequestTest, AssistiveRequestIsClampedAndReportedOnlyWhenItMoves) {
    Configure(10, 1000, 500, 1, 1);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar_);
    ASSERT_NE(accessible, nullptr);
    // The value interface is optional for an accessible object, so it is checked before it is
    // used.
    ASSERT_NE(accessible->valueInterface(), nullptr);

    accessible->valueInterface()->setCurrentValue(GetParam().request);

    EXPECT_EQ(bar_.position(), GetParam().expected);
    const std::vector<int> expectedCalls =
        GetParam().expected == 500 ? std::vector<int>{} : std::vector<int>{GetParam().expected};
    EXPECT_EQ(SeenPositions(), expectedCalls);
}

// INT_MIN and INT_MAX must land on the bounds as well; a clamp that first subtracted a bound from
// the request could overflow on them.
INSTANTIATE_TEST_SUITE_P(
    Clamping, ScrollBarRequestTest,
    testing::Values(RequestCase{"Same", 500, 500}, RequestCase{"Inside", 501, 501},
                    RequestCase{"AtMin", 10, 10}, RequestCase{"BelowMin", -5, 10},
                    RequestCase{"FarBelowMin", INT_MIN, 10}, RequestCase{"AtMax", 1000, 1000},
                    RequestCase{"AboveMax", 1001, 1000}, RequestCase{"FarAboveMax", INT_MAX, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoundCase {
    const char* name;
    friend void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }
    std::function<void(TScrollBar&)> set;
    // The complete list of calls the setter should cause; empty means that the position stays and
    // no handler runs.
    std::vector<Seen> expected;
};

class ScrollBarBoundTest : public ScrollBarTest, public testing::WithParamInterface<BoundCase> {};

// From 700 in 0..1000: the handler runs inside the setter, with the new bound
// and the moved position already stored, and only when the position moves.
TEST_P(ScrollBarBoundTest, BoundThatMovesThePositionReportsBeforeTheSetterReturns) {
    Configure(0, 1000, 700, 1, 1);

    GetParam().set(bar_);

    EXPECT_EQ(seen_, GetParam().expected);
}

// Lowering the maximum to 500 pulls the position from 700 to 500, and the entry {500, 0, 500}
// shows the new maximum already in place. A bound equal to the position, such as a maximum of 700,
// does not move it.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ScrollBarBoundTest,
    testing::Values(
        BoundCase{"MaxBelowPosition", [](TScrollBar& bar) { bar.setMax(500); }, {{500, 0, 500}}},
        BoundCase{"MaxAtPosition", [](TScrollBar& bar) { bar.setMax(700); }, {}},
        BoundCase{"MaxAbovePosition", [](TScrollBar& bar) { bar.setMax(900); }, {}},
        BoundCase{"MinAbovePosition", [](TScrollBar& bar) { bar.setMin(800); }, {{800, 800, 1000}}},
        BoundCase{"MinBelowPosition", [](TScrollBar& bar) { bar.setMin(300); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollBarTest, HandlerThatLowersTheMaxOfAnotherBarSeesThatBarsChangeFirst) {
    TScrollBar magnitude(&top_);
    magnitude.setMax(1000);
    magnitude.setPosition(700);
    std::vector<std::string> order;
    magnitude.OnChange = [&](QObject*) { order.push_back("magnitude"); };
    // Must precede the next assignment, because Configure binds the recording handler and would
    // replace the one under test.
    Configure(10, 999999, 1000, 1, 100);
    bar_.OnChange = [&](QObject*) {
        order.push_back("dimension: set max");
        // Lowers the other bar's maximum from 1000 to 500, below its position of 700. That bar's
        // own handler therefore runs inside this call, before the next line adds its entry.
        magnitude.setMax(bar_.position());
        order.push_back("dimension: max set to " + std::to_string(magnitude.max()));
    };

    bar_.setPosition(500);

    // The "magnitude" entry between the two from the dimension bar proves the nesting; a change
    // reported later would put it last.
    EXPECT_EQ(order, (std::vector<std::string>{"dimension: set max", "magnitude",
                                               "dimension: max set to 500"}));
    EXPECT_EQ(magnitude.position(), 500);
}

struct PartCase {
    const char* name;
    friend void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }
    QStyle::SubControl part;
    int expected;
};

class ScrollBarMouseTest : public ScrollBarTest, public testing::WithParamInterface<PartCase> {};

// From 500 in 0..1000 with steps of 3 and 50, the thumb in the middle.
TEST_P(ScrollBarMouseTest, ClickAsksForItsPosition) {
    Configure(0, 1000, 500, 3, 50);
    const QRect part = ScrollBarPart(bar_, GetParam().part);
    // An empty rectangle would mean that the style has no such part, and the click would test
    // nothing.
    ASSERT_FALSE(part.isEmpty());
    const QRect thumb = ScrollBarPart(bar_, QStyle::SC_ScrollBarSlider);
    // Trough clicks land 3 pixels beside the thumb, at its mid-height. With the thumb in the
    // middle there is trough on both sides. The arrows are clicked at their centres.
    const QPoint at = GetParam().part == QStyle::SC_ScrollBarSubPage
                          ? QPoint(thumb.left() - 3, thumb.center().y())
                      : GetParam().part == QStyle::SC_ScrollBarAddPage
                          ? QPoint(thumb.right() + 3, thumb.center().y())
                          : part.center();

    ClickAt(at);

    EXPECT_EQ(bar_.position(), GetParam().expected);
    EXPECT_EQ(SeenPositions(), std::vector<int>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(
    Parts, ScrollBarMouseTest,
    testing::Values(PartCase{"LeftArrow", QStyle::SC_ScrollBarSubLine, 497},
                    PartCase{"RightArrow", QStyle::SC_ScrollBarAddLine, 503},
                    PartCase{"TroughLeftOfThumb", QStyle::SC_ScrollBarSubPage, 450},
                    PartCase{"TroughRightOfThumb", QStyle::SC_ScrollBarAddPage, 550}),
    [](const auto& info) { return std::string(info.param.name); });

// A large change of 0 is kept: page requests then ask for the position itself.
TEST_F(ScrollBarTest, LargeChangeOfZeroStopsPageRequestsButNotArrows) {
    // Position 20 in 0..40 puts the thumb in the middle, which leaves trough to click on both
    // sides.
    Configure(0, 40, 20, 1, 0);
    ASSERT_EQ(bar_.largeChange(), 0);
    // One measurement serves both trough clicks, because page requests of size 0 leave the thumb
    // where it is.
    const QRect thumb = ScrollBarPart(bar_, QStyle::SC_ScrollBarSlider);

    QTest::keyClick(&bar_, Qt::Key_PageUp);
    QTest::keyClick(&bar_, Qt::Key_PageDown);
    ClickAt(QPoint(thumb.left() - 3, thumb.center().y()));
    ClickAt(QPoint(thumb.right() + 3, thumb.center().y()));
    EXPECT_EQ(bar_.position(), 20);
    EXPECT_TRUE(seen_.empty());

    // The arrows use the small change of 1: the key gives 21, the click on the right arrow 22 and
    // the Left key 21 again.
    QTest::keyClick(&bar_, Qt::Key_Right);
    ClickAt(ScrollBarPart(bar_, QStyle::SC_ScrollBarAddLine).center());
    QTest::keyClick(&bar_, Qt::Key_Left);
    EXPECT_EQ(SeenPositions(), (std::vector<int>{21, 22, 21}));
}

// Dragging the thumb of the dimension bar from 1000 to the right end, a few
// pixels at a time.
TEST_F(ScrollBarTest, DragReportsEveryIntermediatePositionBeyondSixteenBits) {
    Configure(10, 999999, 1000, 1, 100);
    const QRect thumb = ScrollBarPart(bar_, QStyle::SC_ScrollBarSlider);
    const QRect groove = ScrollBarPart(bar_, QStyle::SC_ScrollBarGroove);
    const int y = thumb.center().y();
    int moves = 0;

    Mouse(QEvent::MouseButtonPress, thumb.center());
    // Goes 20 pixels past the end of the groove so that the thumb surely reaches the maximum. The
    // height stays that of the thumb, so the pointer never strays sideways from the bar.
    for (int x = thumb.center().x() + 4; x < groove.right() + 20; x += 4, ++moves) {
        Mouse(QEvent::MouseMove, QPoint(x, y));
    }
    Mouse(QEvent::MouseButtonRelease, QPoint(groove.right() + 20, y));

    const std::vector<int> positions = SeenPositions();
    // Makes back() below valid and rules out a bar that reports only the end of the drag.
    ASSERT_GE(positions.size(), 10U);
    // One move may cause at most one call; moves past the end change nothing and add none.
    EXPECT_LE(positions.size(), static_cast<std::size_t>(moves));
    for (std::size_t i = 1; i < positions.size(); ++i) {
        // Strictly greater, so a repeated position fails as well as a step back.
        EXPECT_GT(positions[i], positions[i - 1]) << "call " << i;
    }
    // Counts positions above 65535, the largest unsigned 16-bit value, but below the maximum. The
    // final 999999 alone would not show that values in between survive whole.
    const auto sixDigits = std::count_if(positions.begin(), positions.end(),
                                         [](int p) { return p > 65535 && p < 999999; });
    EXPECT_GE(sixDigits, 5);
    EXPECT_EQ(positions.back(), 999999);
    EXPECT_EQ(bar_.position(), 999999);
}

struct RefusalCase {
    const char* name;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
    std::function<void(TScrollBar&)> set;
};

class ScrollBarRefusalTest : public ScrollBarTest,
                             public testing::WithParamInterface<RefusalCase> {};

// From 500 in 10..1000 with a page size of 50.
TEST_P(ScrollBarRefusalTest, RangeWithMaxBelowMinOrPageSizeIsRefusedBeforeAnyChange) {
    Configure(10, 1000, 500, 1, 1);
    // Accepted, since 50 is below the maximum of 1000. It does not move the position, so seen_ is
    // still empty when the refused setter runs.
    bar_.setPageSize(50);

    // Written out instead of using EXPECT_THROW so that the message can be compared too. An
    // exception of another type is not caught here and fails the test through GoogleTest.
    try {
        GetParam().set(bar_);
        // Reached only when the setter returns normally. The failure is not fatal, so the checks
        // of the unchanged state still run.
        ADD_FAILURE() << "no EInvalidOperation";
    } catch (const EInvalidOperation& error) {
        EXPECT_STREQ(error.what(), "Eigenschaft Scrollbar außerhalb des zulässigen Bereichs");
    }

    EXPECT_EQ(bar_.min(), 10);
    EXPECT_EQ(bar_.max(), 1000);
    EXPECT_EQ(bar_.pageSize(), 50);
    EXPECT_EQ(bar_.position(), 500);
    EXPECT_TRUE(seen_.empty());
}

// Each value is one past its limit. The maximum of 49 is above the minimum of 10, so only the page
// size of 50 can refuse it.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ScrollBarRefusalTest,
    testing::Values(RefusalCase{"MaxBelowMin", [](TScrollBar& bar) { bar.setMax(9); }},
                    RefusalCase{"MaxBelowPageSize", [](TScrollBar& bar) { bar.setMax(49); }},
                    RefusalCase{"MinAboveMax", [](TScrollBar& bar) { bar.setMin(1001); }},
                    RefusalCase{"PageSizeAboveMax",
                                [](TScrollBar& bar) { bar.setPageSize(1001); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollBarTest, RangeWithMaxEqualToMinOrPageSizeIsAccepted) {
    Configure(10, 1000, 500, 1, 1);

    // Equal to the maximum, the largest page size still allowed. It causes no call; the single one
    // expected below comes from the minimum, which lifts the position from 500 to 1000.
    bar_.setPageSize(1000);
    bar_.setMin(1000);

    EXPECT_EQ(bar_.pageSize(), 1000);
    EXPECT_EQ(bar_.min(), 1000);
    EXPECT_EQ(SeenPositions(), std::vector<int>{1000});
}

TEST_F(ScrollBarTest, BothBarsAreTabStops) {
    QPushButton before(&top_);
    before.setGeometry(8, 0, 40, 18);
    TScrollBar second(&top_);
    second.setGeometry(8, 40, 321, 17);
    // Widgets added to a window that is already visible stay hidden until shown, and Tab passes
    // over hidden widgets.
    before.show();
    second.show();
    // Links the three in pairs. Without this the button, created after the fixture's bar, would
    // come behind it in the tab order.
    QWidget::setTabOrder(&before, &bar_);
    QWidget::setTabOrder(&bar_, &second);
    before.setFocus();

    // Sends the key to whichever widget has the focus, so each step starts where the previous one
    // ended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &bar_);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &second);
}

// The style draws nothing for the focus of a scroll bar; the bar draws the
// style's focus frame itself, and only while it has the focus. The frame
// runs along the whole top edge: solid, or dotted as the Windows style draws
// it, where every other pixel changes.
TEST_F(ScrollBarTest, ShowsAFocusFrameWhileFocused) {
    // The first picture is only useful if the bar really has the focus.
    ASSERT_TRUE(bar_.hasFocus());
    const QImage focused = bar_.grab().toImage();
    bar_.clearFocus();
    const QImage unfocused = bar_.grab().toImage();

    ASSERT_EQ(focused.size(), unfocused.size());
    int changedOnTheEdge = 0;
    for (int x = 0; x < focused.width(); ++x) {
        // The comparison adds 1 for a changed pixel and 0 for an equal one.
        changedOnTheEdge += focused.pixel(x, 0) != unfocused.pixel(x, 0);
    }
    // For a width of 321 the limit is 160, which a dotted frame along the whole edge reaches and a
    // solid one far exceeds.
    EXPECT_GE(changedOnTheEdge, focused.width() / 2);
}

}  // namespace
