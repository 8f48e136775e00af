#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "ArrayView.h"
#include "PseudocodeList.h"
#include "active_window.h"
#include "workbench.h"

namespace {

class ArrayViewAccessible : public testing::Test {
protected:
    void SetUp() override {
        Dimension = 10;
        for (int p = 0; p < 10; ++p) TestArray[static_cast<std::size_t>(p)] = p * p - 7;
        stepper_ = Stepper(100);
        view_.resize(900, 400);
        view_.ArrayChanged(stepper_);
        ASSERT_TRUE(ShowActive(view_));
        list_ = QAccessible::queryAccessibleInterface(&view_);
        ASSERT_NE(list_, nullptr);
    }

    void Steps(int count) {
        for (int k = 0; k < count; ++k) stepper_.Forward();
        view_.Show(stepper_);
    }

    ArrayView view_;
    Stepper stepper_{0};
    QAccessibleInterface* list_ = nullptr;
};

TEST_F(ArrayViewAccessible, IsAListOfCellsThatSayPositionValueAndState) {
    EXPECT_EQ(list_->role(), QAccessible::List);
    EXPECT_EQ(list_->text(QAccessible::Name), QStringLiteral("Feld"));
    ASSERT_EQ(list_->childCount(), 10);
    Steps(3);
    struct Case {
        int position;
        const char* name;
    };
    for (const Case& c : {Case{0, "Position 0, Wert \u22127, verglichen"},
                          Case{2, "Position 2, Wert \u22123, wird verglichen"},
                          Case{3, "Position 3, Wert 2, nicht erreicht"},
                          Case{9, "Position 9, Wert 74, nicht erreicht"}}) {
        QAccessibleInterface* cell = list_->child(c.position);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::ListItem);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(cell->parent(), list_);
        EXPECT_EQ(list_->indexOfChild(cell), c.position);
        EXPECT_EQ(list_->child(c.position), cell) << "a second interface for one cell";
        EXPECT_EQ(cell->state().selected, c.position == 2) << c.position;
        EXPECT_TRUE(cell->rect().intersects(QRect(view_.mapToGlobal(QPoint(0, 0)), view_.size())));
    }
    EXPECT_EQ(list_->child(10), nullptr);
}

// The cell being compared is the selected item, and the focused one while
// the list has the keyboard focus. (Qt passes the events that tell of it on
// only where an accessibility bridge runs; the end-to-end run reads them.)
TEST_F(ArrayViewAccessible, TheComparedCellIsSelectedAndFocused) {
    view_.clearFocus();
    Steps(2);
    EXPECT_TRUE(list_->child(1)->state().selected);
    EXPECT_FALSE(list_->child(1)->state().focused);
    EXPECT_EQ(list_->focusChild(), nullptr);
    view_.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(view_.hasFocus());
    Steps(1);
    EXPECT_FALSE(list_->child(1)->state().selected);
    EXPECT_EQ(list_->focusChild(), list_->child(2));
    EXPECT_TRUE(list_->child(2)->state().focused);
}

// While a cell is to be picked, the focused item is the cell under the
// cursor, which the arrows move; the compared cell stays the selected one.
TEST_F(ArrayViewAccessible, ThePickingCursorIsTheFocusedCell) {
    view_.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(view_.hasFocus());
    Steps(2);
    view_.SetPicking(true);
    struct Case {
        Qt::Key key;
        int focused;
    };
    for (const Case& c : {Case{Qt::Key_Right, 2}, Case{Qt::Key_Right, 3}, Case{Qt::Key_Home, 0},
                          Case{Qt::Key_End, 9}}) {
        QTest::keyClick(&view_, c.key);
        EXPECT_EQ(view_.Cursor(), c.focused);
        EXPECT_EQ(list_->focusChild(), list_->child(c.focused));
        for (int p = 0; p < 10; ++p) {
            EXPECT_EQ(list_->child(p)->state().focused, p == c.focused) << p;
            EXPECT_EQ(list_->child(p)->state().selected, p == 1) << p;
        }
    }
    view_.SetPicking(false);
    EXPECT_EQ(list_->focusChild(), list_->child(1));
}

// Outside picking, Home, End, Up and Down move the focus mark, and with it
// the focused cell, a row of nine cells at a time; Left and Right are the
// window's steps, not the mark's; the next step takes the mark back to the
// compared cell, which stays the selected one throughout. Before the first
// comparison the mark stands on the first cell.
TEST_F(ArrayViewAccessible, HomeEndUpAndDownMoveTheFocusedCellOutsidePicking) {
    ASSERT_TRUE(ShowActive(view_, &view_));
    ASSERT_EQ(view_.Grid().Columns(), 9);
    EXPECT_EQ(list_->focusChild(), list_->child(0));
    Steps(3);
    struct Case {
        Qt::Key key;
        int focused;
    };
    for (const Case& c :
         {Case{Qt::Key_Home, 0}, Case{Qt::Key_Down, 9}, Case{Qt::Key_Down, 9}, Case{Qt::Key_Up, 0},
          Case{Qt::Key_Up, 0}, Case{Qt::Key_End, 9}, Case{Qt::Key_Left, 9}, Case{Qt::Key_Right, 9},
          Case{Qt::Key_Home, 0}, Case{Qt::Key_Right, 0}}) {
        QTest::keyClick(&view_, c.key);
        EXPECT_FALSE(view_.Picking());
        EXPECT_EQ(view_.FocusedPosition(), c.focused) << c.key;
        EXPECT_EQ(list_->focusChild(), list_->child(c.focused)) << c.key;
        for (int p = 0; p < 10; ++p) {
            EXPECT_EQ(list_->child(p)->state().focused, p == c.focused) << c.key << " " << p;
            EXPECT_EQ(list_->child(p)->state().selected, p == 2) << c.key << " " << p;
        }
    }
    Steps(1);
    EXPECT_EQ(view_.FocusedPosition(), 3);
    EXPECT_EQ(list_->focusChild(), list_->child(3));
}

TEST_F(ArrayViewAccessible, ANewArrayGivesNewCells) {
    Dimension = 12;
    TestArray[11] = 114;
    stepper_ = Stepper(0);
    view_.ArrayChanged(stepper_);
    EXPECT_EQ(list_->childCount(), 12);
    EXPECT_EQ(list_->child(11)->text(QAccessible::Name),
              QString::fromUtf8("Position 11, Wert 114, nicht erreicht"));
}

TEST(PseudocodeAccessible, NamesTheCurrentLine) {
    PseudocodeList code;
    code.Show(SearchAlgorithm::Linear, PseudocodeLine::Compare);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&code);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), 4);
    for (int line = 0; line < 4; ++line) {
        const QString name = list->child(line)->text(QAccessible::Name);
        EXPECT_EQ(name.endsWith(QStringLiteral(", aktuelle Zeile")), line == 1)
            << name.toStdString();
    }
    EXPECT_EQ(list->child(1)->text(QAccessible::Name),
              QStringLiteral("wenn Feld an der Position gleich gesucht ist, aktuelle Zeile"));
}

// The line the search goes on with is named as the next one, the binary
// search's eight lines in place of the linear search's four.
TEST(PseudocodeAccessible, NamesTheNextLineOfEitherSearch) {
    PseudocodeList code;
    code.Show(SearchAlgorithm::Linear, PseudocodeLine::Compare, PseudocodeLine::Loop);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&code);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name),
              QString::fromUtf8("für Position von 0 bis N minus 1, als Nächstes"));
    EXPECT_TRUE(code.item(0)->text().startsWith(QString::fromUtf8("\u25b7")));
    EXPECT_TRUE(code.item(1)->text().startsWith(QString::fromUtf8("\u25b6")));
    code.Show(SearchAlgorithm::Binary, PseudocodeLine::GoRight, PseudocodeLine::While);
    ASSERT_EQ(list->childCount(), 8);
    EXPECT_EQ(list->child(5)->text(QAccessible::Name),
              QString::fromUtf8("wenn kleiner, wird Links Mitte plus 1, aktuelle Zeile"));
    EXPECT_EQ(list->child(1)->text(QAccessible::Name),
              QString::fromUtf8("solange Links kleiner oder gleich Rechts ist, als Nächstes"));
    EXPECT_EQ(list->child(3)->text(QAccessible::Name),
              QString::fromUtf8("ein Vergleich von Feld an der Mitte mit gesucht"));
}

}  // namespace
