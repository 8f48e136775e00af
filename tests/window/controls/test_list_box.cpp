#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "EOutOfResources.h"
#include "TListBox.h"
#include "active_window.h"

namespace {

QFont WindowFont() {
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    return font;
}

QPoint MiddleOfBand(const TListBox& list, int band) {
    return QPoint(20, band * list.itemHeight() + list.itemHeight() / 2);
}

// A list of the window's size, shown, in the window's font.
class ShownListBox : public testing::Test {
protected:
    ShownListBox() {
        list.setFont(WindowFont());
        list.resize(89, 481);
        list.show();
    }

    // Lists 0, 1, 2, ... and lets the list catch up.
    void Fill(int lines) {
        for (int value = 0; value < lines; ++value) {
            list.Append(value);
        }
        QCoreApplication::processEvents();
    }

    int Page() const { return list.viewport()->height() / list.itemHeight(); }

    // Selects a line as the user does: scrolls it into sight if it is not,
    // then clicks it.
    void SelectLine(int index) {
        if (index < list.topIndex() || index >= list.topIndex() + Page()) {
            list.verticalScrollBar()->setValue(index);
        }
        const QPoint middle = MiddleOfBand(list, index - list.topIndex());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, middle);
        ASSERT_EQ(list.itemIndex(), index) << "selecting line " << index;
    }

    void ExpectInSight(int index) const {
        EXPECT_LE(list.topIndex(), index);
        EXPECT_LT(index, list.topIndex() + Page());
    }

    TListBox list;
};

// --- Lines and their texts --------------------------------------------------

struct LineCase {
    std::int32_t value;
    const char* text;
};

TEST(ListBoxLines, ReadAsDecimalTextInTheOrderAppended) {
    const std::vector<LineCase> cases = {
        {0, "0"},
        {-1, "-1"},
        {7, "7"},
        {INT32_MIN, "-2147483648"},
        {INT32_MAX, "2147483647"},
        {-1000, "-1000"},
        {999999, "999999"},
        {0, "0"},
        {-999999, "-999999"},
    };
    TListBox list;
    for (const LineCase& line : cases) {
        list.Append(line.value);
    }

    ASSERT_EQ(list.count(), static_cast<int>(cases.size()));
    for (int index = 0; index < list.count(); ++index) {
        EXPECT_EQ(list.line(index), cases[index].text) << "line " << index;
    }
    EXPECT_EQ(list.line(list.count()), "");
    EXPECT_EQ(list.line(-1), "");
}

TEST(ListBoxLines, CountFollowsEveryAppendOfAMillionLines) {
    TListBox list;
    for (int index = 0; index < 1'000'000; ++index) {
        list.Append(index - 500'000);
        ASSERT_EQ(list.count(), index + 1);
    }
    EXPECT_EQ(list.line(0), "-500000");
    EXPECT_EQ(list.line(500'000), "0");
    EXPECT_EQ(list.line(999'999), "499999");
}

TEST(ListBoxLines, StartsEmptyAtTheTopWithNothingSelectedAndIsATabStop) {
    TListBox list;
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.itemIndex(), -1);
    EXPECT_EQ(list.topIndex(), 0);
    EXPECT_EQ(list.itemHeight(), 13);
    EXPECT_EQ(list.capacity(), 1'000'000u);
    EXPECT_TRUE(list.focusPolicy() & Qt::TabFocus);
}

// --- Capacity -----------------------------------------------------------------

class ListBoxCapacity : public testing::TestWithParam<std::size_t> {};

TEST_P(ListBoxCapacity, RefusesTheLineAfterTheLastWithItsMessageAndKeepsTheRest) {
    const std::size_t capacity = GetParam();
    TListBox list;
    list.setCapacity(capacity);
    for (std::size_t index = 0; index < capacity; ++index) {
        list.Append(static_cast<std::int32_t>(index) - 3);
    }

    try {
        list.Append(12345);
        FAIL() << "the list took a line beyond its capacity";
    } catch (const EOutOfResources& refusal) {
        EXPECT_STREQ(refusal.what(), "Zeile kann nicht eingefügt werden");
    }
    EXPECT_THROW(list.Append(1), EOutOfResources);

    ASSERT_EQ(list.count(), static_cast<int>(capacity));
    for (int index = 0; index < list.count(); ++index) {
        EXPECT_EQ(list.line(index), QString::number(index - 3));
    }
}

TEST_P(ListBoxCapacity, ClearMakesRoomForAsManyLinesAgain) {
    const std::size_t capacity = GetParam();
    TListBox list;
    list.setCapacity(capacity);
    for (std::size_t index = 0; index < capacity; ++index) {
        list.Append(1);
    }
    list.Clear();
    for (std::size_t index = 0; index < capacity; ++index) {
        list.Append(2);
    }
    EXPECT_THROW(list.Append(3), EOutOfResources);
    EXPECT_EQ(list.count(), static_cast<int>(capacity));
}

INSTANTIATE_TEST_SUITE_P(Lines, ListBoxCapacity, testing::Values(0u, 1u, 1000u));

// --- Clear and the scroll range -------------------------------------------------

TEST_F(ShownListBox, ClearEmptiesShowsTheTopAndSelectsNothing) {
    Fill(1000);
    SelectLine(700);
    ASSERT_GT(list.topIndex(), 0);

    list.Clear();

    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.line(0), "");
    EXPECT_EQ(list.itemIndex(), -1);
    EXPECT_EQ(list.topIndex(), 0);
    EXPECT_EQ(list.verticalScrollBar()->maximum(), 0);

    list.Append(42);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.line(0), "42");
    EXPECT_EQ(list.itemIndex(), -1);
    EXPECT_EQ(list.topIndex(), 0);
}

TEST_F(ShownListBox, AfterAMillionAppendsOneTurnOfTheLoopSetsTheScrollRange) {
    for (int index = 0; index < 1'000'000; ++index) {
        list.Append(index);
    }
    QCoreApplication::processEvents();

    const QScrollBar* bar = list.verticalScrollBar();
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->pageStep(), Page());
    EXPECT_EQ(bar->maximum() + bar->pageStep(), list.count());
}

// Counts the events that the application delivers to one widget or its
// children.
class EventCounter : public QObject {
public:
    explicit EventCounter(const QWidget* widget) : widget_(widget) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~EventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }

    int count() const { return count_; }

protected:
    bool eventFilter(QObject* receiver, QEvent*) override {
        const auto* target = qobject_cast<const QWidget*>(receiver);
        if (target != nullptr && (target == widget_ || widget_->isAncestorOf(target))) {
            ++count_;
        }
        return false;
    }

private:
    const QWidget* widget_;
    int count_ = 0;
};

// A fill must not cost the list an event, an update or a layout per line:
// a thousand lines may bring the scroll bar and one repaint, not a thousand.
TEST_F(ShownListBox, AThousandAppendsCauseOnlyAFewEvents) {
    QCoreApplication::processEvents();
    const EventCounter events(&list);
    for (int line = 0; line < 1000; ++line) {
        list.Append(line);
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_GT(events.count(), 0);
    EXPECT_LT(events.count(), 100);
}

TEST_F(ShownListBox, AppendsChangeTheScrollRangeOncePerTurnOfTheLoop) {
    QSignalSpy rangeChanges(list.verticalScrollBar(), &QScrollBar::rangeChanged);
    for (int turn = 1; turn <= 3; ++turn) {
        for (int line = 0; line < 1000; ++line) {
            list.Append(line);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(rangeChanges.count(), turn);
    }
    EXPECT_EQ(list.verticalScrollBar()->maximum(), 3000 - Page());
}

struct ScrollBarCase {
    int lines;
    bool visible;
};

class ListBoxScrollBar : public ShownListBox, public testing::WithParamInterface<ScrollBarCase> {};

// The scroll area shows or hides its bar one turn of the loop after the
// list has set the bar's range.
TEST_P(ListBoxScrollBar, ShowsOnlyWhenTheLinesDoNotFit) {
    Fill(GetParam().lines);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.verticalScrollBar()->isVisible(), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(Lines, ListBoxScrollBar,
                         testing::Values(ScrollBarCase{0, false}, ScrollBarCase{10, false},
                                         ScrollBarCase{36, false}, ScrollBarCase{37, true},
                                         ScrollBarCase{1000, true}));

TEST_F(ShownListBox, ScrollBarHidesAgainWhenCleared) {
    Fill(1000);
    QCoreApplication::processEvents();
    ASSERT_TRUE(list.verticalScrollBar()->isVisible());
    list.Clear();
    QCoreApplication::processEvents();
    EXPECT_FALSE(list.verticalScrollBar()->isVisible());
}

// --- Painting -------------------------------------------------------------------

// Whether any pixel of rows top..top+height-1 differs from the background.
bool HasInk(const QImage& image, int top, int height, QColor background) {
    for (int y = top; y < std::min(image.height(), top + height); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != background) {
                return true;
            }
        }
    }
    return false;
}

bool HasColour(const QImage& image, int top, int height, QColor colour) {
    for (int y = top; y < std::min(image.height(), top + height); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(ShownListBox, PaintsEachLineInItsOwnBandAndNothingBelowTheLast) {
    Fill(3);
    const QImage image = list.viewport()->grab().toImage();
    const QColor background = list.palette().color(QPalette::Base);
    const int height = list.itemHeight();

    for (int band = 0; band < 3; ++band) {
        EXPECT_TRUE(HasInk(image, band * height, height, background)) << "band " << band;
    }
    EXPECT_FALSE(HasInk(image, 3 * height, image.height(), background));
}

TEST_F(ShownListBox, HighlightsTheSelectedLineOnly) {
    Fill(3);
    SelectLine(1);
    const QImage image = list.viewport()->grab().toImage();
    const QColor highlight = list.palette().color(QPalette::Highlight);
    const int height = list.itemHeight();

    EXPECT_FALSE(HasColour(image, 0, height, highlight));
    EXPECT_TRUE(HasColour(image, height, height, highlight));
    EXPECT_FALSE(HasColour(image, 2 * height, height, highlight));
}

// Scrolled to line 500 of 0, 1, 2, ..., the top band must look exactly like
// the first band of a list whose only line is 500.
TEST_F(ShownListBox, TopBandShowsTheTopLineAfterScrolling) {
    Fill(1000);
    list.verticalScrollBar()->setValue(500);
    ASSERT_EQ(list.topIndex(), 500);

    TListBox reference;
    reference.setFont(WindowFont());
    reference.resize(89, 481);
    reference.show();
    reference.Append(500);
    QCoreApplication::processEvents();

    const QRect band(0, 0, 60, list.itemHeight());
    const QImage scrolled = list.viewport()->grab(band).toImage();
    const QImage expected = reference.viewport()->grab(band).toImage();
    EXPECT_EQ(scrolled, expected);

    TListBox other;
    other.setFont(WindowFont());
    other.resize(89, 481);
    other.show();
    other.Append(501);
    QCoreApplication::processEvents();
    EXPECT_NE(scrolled, other.viewport()->grab(band).toImage());
}

// --- Keyboard -----------------------------------------------------------------

struct KeyCase {
    const char* name;
    int selected;  // -1: nothing selected
    int top;       // the top line before the key, when nothing is selected
    Qt::Key key;
    int expected;  // the line selected afterwards is expected + pages * page
    int pages;
};

class ListBoxKeys : public ShownListBox, public testing::WithParamInterface<KeyCase> {};

TEST_P(ListBoxKeys, MoveTheSelectionAndKeepItInSight) {
    const KeyCase& key = GetParam();
    Fill(1000);
    if (key.selected >= 0) {
        SelectLine(key.selected);
    } else {
        list.verticalScrollBar()->setValue(key.top);
    }

    QTest::keyClick(&list, key.key);

    const int expected = key.expected + key.pages * Page();
    EXPECT_EQ(list.itemIndex(), expected);
    ExpectInSight(expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ListBoxKeys,
    testing::Values(KeyCase{"DownWithNothingSelectedTakesTheTopLine", -1, 0, Qt::Key_Down, 0, 0},
                    KeyCase{"UpWithNothingSelectedTakesTheTopLineInSight", -1, 200, Qt::Key_Up, 200,
                            0},
                    KeyCase{"DownMovesOneLine", 0, 0, Qt::Key_Down, 1, 0},
                    KeyCase{"UpMovesOneLine", 5, 0, Qt::Key_Up, 4, 0},
                    KeyCase{"UpStopsAtTheFirstLine", 0, 0, Qt::Key_Up, 0, 0},
                    KeyCase{"DownStopsAtTheLastLine", 999, 0, Qt::Key_Down, 999, 0},
                    KeyCase{"DownBelowTheBottomScrolls", 40, 0, Qt::Key_Down, 41, 0},
                    KeyCase{"PageDownMovesAPage", 0, 0, Qt::Key_PageDown, 0, 1},
                    KeyCase{"PageUpMovesAPage", 500, 0, Qt::Key_PageUp, 500, -1},
                    KeyCase{"PageUpStopsAtTheFirstLine", 3, 0, Qt::Key_PageUp, 0, 0},
                    KeyCase{"PageDownStopsAtTheLastLine", 990, 0, Qt::Key_PageDown, 999, 0},
                    KeyCase{"HomeGoesToTheFirstLine", 500, 0, Qt::Key_Home, 0, 0},
                    KeyCase{"EndGoesToTheLastLine", 3, 0, Qt::Key_End, 999, 0}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(ShownListBox, KeysOnAnEmptyListSelectNothing) {
    for (const Qt::Key key :
         {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End}) {
        QTest::keyClick(&list, key);
        EXPECT_EQ(list.itemIndex(), -1) << "key " << key;
    }
}

TEST_F(ShownListBox, TypingDoesNotSearchTheLines) {
    Fill(1000);
    SelectLine(3);
    QTest::keyClicks(&list, "500");
    EXPECT_EQ(list.itemIndex(), 3);
}

// --- Mouse --------------------------------------------------------------------

TEST_F(ShownListBox, ClickSelectsTheLineUnderThePointer) {
    Fill(1000);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, MiddleOfBand(list, 2));
    EXPECT_EQ(list.itemIndex(), 2);

    list.verticalScrollBar()->setValue(100);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, MiddleOfBand(list, 3));
    EXPECT_EQ(list.itemIndex(), 103);
    EXPECT_EQ(list.topIndex(), 100);
}

TEST_F(ShownListBox, ClickBelowTheLastLineKeepsTheSelection) {
    Fill(3);
    SelectLine(1);
    for (const int band : {3, 10}) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, MiddleOfBand(list, band));
        EXPECT_EQ(list.itemIndex(), 1) << "band " << band;
    }
}

TEST_F(ShownListBox, ClickTakesTheKeyboardFocus) {
    Fill(10);
    ASSERT_TRUE(ShowActive(list));
    list.clearFocus();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, MiddleOfBand(list, 1));
    EXPECT_TRUE(list.hasFocus());
}

TEST_F(ShownListBox, WheelScrollsWithoutSelecting) {
    Fill(1000);
    const QPoint where = MiddleOfBand(list, 1);
    QWheelEvent wheel(where, list.viewport()->mapToGlobal(where), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list.viewport(), &wheel);

    EXPECT_EQ(list.topIndex(), QApplication::wheelScrollLines());
    EXPECT_EQ(list.itemIndex(), -1);
}

// --- Accessibility ---------------------------------------------------------------

// A table of one column, so that a screen reader takes its size from the
// row count instead of asking each of a million lines for its role.
TEST_F(ShownListBox, AccessibleListIsATableWithOneNamedCellPerLine) {
    for (int index = 0; index < 1'000'000; ++index) {
        list.Append(index - 7);
    }
    QCoreApplication::processEvents();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(accessible, nullptr);

    EXPECT_EQ(accessible->role(), QAccessible::Table);
    QAccessibleTableInterface* table = accessible->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 1'000'000);
    EXPECT_EQ(table->columnCount(), 1);
    for (const int index : {0, 500'000, 999'999}) {
        QAccessibleInterface* line = table->cellAt(index, 0);
        ASSERT_NE(line, nullptr) << "line " << index;
        EXPECT_EQ(line->role(), QAccessible::Cell);
        EXPECT_EQ(line->text(QAccessible::Name), QString::number(index - 7));
        EXPECT_EQ(line->parent(), accessible);
        EXPECT_EQ(table->cellAt(index, 0), line);
        QAccessibleTableCellInterface* cell = line->tableCellInterface();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->rowIndex(), index);
        EXPECT_EQ(cell->columnIndex(), 0);
        EXPECT_EQ(cell->table(), accessible);
    }
    EXPECT_EQ(table->cellAt(1'000'000, 0), nullptr);
    EXPECT_EQ(table->cellAt(-1, 0), nullptr);
    EXPECT_EQ(table->cellAt(0, 1), nullptr);
}

// What is showing is a screenful of children, whatever the length of the
// list: a screen reader that gathers the objects on screen walks the
// children, and a million of them froze it. Each child is the line at its
// index below the top line, a line's child index its row less the top's;
// lines out of sight are no children, but still rows.
struct ShownLinesCase {
    int lines;
    int top;
};

class ShownLinesAreTheChildren : public ShownListBox,
                                 public ::testing::WithParamInterface<ShownLinesCase> {};

TEST_P(ShownLinesAreTheChildren, ChildrenAreTheLinesInSight) {
    const ShownLinesCase& given = GetParam();
    Fill(given.lines);
    list.verticalScrollBar()->setValue(given.top);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list);
    QAccessibleTableInterface* table = accessible->tableInterface();
    const int top = list.topIndex();
    const int fits = (list.viewport()->height() + list.itemHeight() - 1) / list.itemHeight();

    ASSERT_EQ(accessible->childCount(), std::min(fits, given.lines - top));
    for (int index = 0; index < accessible->childCount(); ++index) {
        QAccessibleInterface* line = accessible->child(index);
        ASSERT_NE(line, nullptr) << "child " << index;
        EXPECT_EQ(line, table->cellAt(top + index, 0));
        EXPECT_EQ(line->text(QAccessible::Name), QString::number(top + index));
        EXPECT_EQ(accessible->indexOfChild(line), index);
        EXPECT_FALSE(line->state().offscreen) << "child " << index;
    }
    EXPECT_EQ(accessible->child(accessible->childCount()), nullptr);
    EXPECT_EQ(accessible->child(-1), nullptr);
    if (top > 0) {
        EXPECT_EQ(accessible->indexOfChild(table->cellAt(top - 1, 0)), -1);
    }
    if (top + accessible->childCount() < given.lines) {
        EXPECT_EQ(accessible->indexOfChild(table->cellAt(top + accessible->childCount(), 0)), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(ListLengths, ShownLinesAreTheChildren,
                         ::testing::Values(ShownLinesCase{3, 0}, ShownLinesCase{1000, 0},
                                           ShownLinesCase{1000, 500}, ShownLinesCase{1000, 999},
                                           ShownLinesCase{1'000'000, 999'000}));

TEST_F(ShownListBox, TheTableReportsTheSelectedLineAsItsSelectedRow) {
    Fill(1000);
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(&list)->tableInterface();
    EXPECT_TRUE(table->selectedRows().isEmpty());
    EXPECT_EQ(table->selectedCellCount(), 0);

    SelectLine(510);

    EXPECT_EQ(table->selectedRows(), QList<int>{510});
    EXPECT_TRUE(table->isRowSelected(510));
    EXPECT_FALSE(table->isRowSelected(509));
    ASSERT_EQ(table->selectedCells().size(), 1);
    EXPECT_EQ(table->selectedCells().front()->text(QAccessible::Name), "510");
    EXPECT_TRUE(table->cellAt(510, 0)->tableCellInterface()->isSelected());
}

// With nothing selected the focus mark stands on the top line: that line is
// the focused cell, so a screen reader entering the list reads it.
TEST_F(ShownListBox, TheFocusedCellIsTheLineWithTheFocusMark) {
    Fill(1000);
    ASSERT_TRUE(ShowActive(list));
    list.setFocus(Qt::TabFocusReason);
    list.verticalScrollBar()->setValue(300);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list);

    QAccessibleInterface* focused = accessible->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->tableCellInterface()->rowIndex(), 300);
    EXPECT_EQ(accessible->indexOfChild(focused), 0);
    EXPECT_TRUE(focused->state().focused);
    EXPECT_FALSE(focused->state().selected);

    SelectLine(305);
    EXPECT_EQ(accessible->focusChild()->tableCellInterface()->rowIndex(), 305);
    EXPECT_EQ(accessible->indexOfChild(accessible->focusChild()), 5);
    EXPECT_FALSE(accessible->child(0)->state().focused);
}

TEST_F(ShownListBox, AccessibleLinesFollowScrollingAndSelection) {
    Fill(1000);
    list.verticalScrollBar()->setValue(500);
    SelectLine(510);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list);

    QAccessibleTableInterface* table = accessible->tableInterface();
    QAccessibleInterface* top = accessible->child(0);
    EXPECT_EQ(top->text(QAccessible::Name), "500");
    EXPECT_FALSE(top->state().offscreen);
    EXPECT_EQ(top->rect().topLeft(), list.viewport()->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(table->cellAt(0, 0)->state().offscreen);

    EXPECT_TRUE(table->cellAt(510, 0)->state().selected);
    EXPECT_FALSE(table->cellAt(511, 0)->state().selected);

    const QRect third = table->cellAt(502, 0)->rect();
    QAccessibleInterface* hit = accessible->childAt(third.center().x(), third.center().y());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->tableCellInterface()->rowIndex(), 502);
    EXPECT_EQ(accessible->indexOfChild(hit), 2);
}

TEST_F(ShownListBox, AccessibleListEmptiesWithClear) {
    Fill(10);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list);
    QAccessibleInterface* line = accessible->child(4);
    ASSERT_TRUE(line->isValid());

    list.Clear();

    EXPECT_EQ(accessible->childCount(), 0);
    EXPECT_EQ(accessible->child(0), nullptr);
    EXPECT_FALSE(line->isValid());
    EXPECT_EQ(accessible->indexOfChild(line), -1);

    list.Append(-3);
    EXPECT_EQ(accessible->childCount(), 1);
    EXPECT_EQ(accessible->child(0)->text(QAccessible::Name), "-3");
}

// Records what the list tells assistive technology while it is switched on.
class AccessibleEvents {
public:
    struct Event {
        QAccessible::Event type;
        QObject* object;
        int child;
    };

    AccessibleEvents() {
        Events().clear();
        previous_ = QAccessible::installUpdateHandler(&Record);
        QAccessible::setActive(true);
    }
    ~AccessibleEvents() {
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(previous_);
    }

    bool Has(QAccessible::Event type, QObject* object, int child) const {
        for (const Event& event : Events()) {
            if (event.type == type && event.object == object && event.child == child) {
                return true;
            }
        }
        return false;
    }

private:
    static std::vector<Event>& Events() {
        static std::vector<Event> recorded;
        return recorded;
    }
    static void Record(QAccessibleEvent* event) {
        Events().push_back({event->type(), event->object(), event->child()});
    }

    QAccessible::UpdateHandler previous_;
};

TEST_F(ShownListBox, KeyboardSelectionIsTheFocusedAccessibleLine) {
    Fill(100);
    ASSERT_TRUE(ShowActive(list, &list));
    QTest::keyClick(&list, Qt::Key_End);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list);
    QAccessibleTableInterface* table = accessible->tableInterface();
    QAccessibleInterface* last = table->cellAt(99, 0);
    EXPECT_TRUE(last->state().selected);
    EXPECT_TRUE(last->state().focused);
    EXPECT_FALSE(table->cellAt(98, 0)->state().focused);
    EXPECT_EQ(accessible->focusChild(), last);

    list.clearFocus();
    EXPECT_TRUE(last->state().selected);
    EXPECT_FALSE(last->state().focused);
    EXPECT_EQ(accessible->focusChild(), nullptr);
}

// Qt passes notifications on only on a platform with an accessibility bridge,
// such as xcb with AT-SPI running; the offscreen platform has none.
TEST_F(ShownListBox, SelectionIsAnnouncedWithItsLine) {
    Fill(100);
    AccessibleEvents events;
    if (!QAccessible::isActive()) {
        GTEST_SKIP() << "no accessibility bridge on this platform";
    }

    SelectLine(4);
    EXPECT_TRUE(events.Has(QAccessible::Selection, &list, 4));

    ASSERT_TRUE(ShowActive(list, &list));
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_TRUE(events.Has(QAccessible::Selection, &list, 5));
    EXPECT_TRUE(events.Has(QAccessible::Focus, &list, 5));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&list)->child(5)->state().focused);

    // Scrolled, the line is told by its child index, its row less the top's.
    QTest::keyClick(&list, Qt::Key_End);
    ASSERT_GT(list.topIndex(), 0);
    EXPECT_TRUE(events.Has(QAccessible::Focus, &list, 99 - list.topIndex()));
}

}  // namespace
