#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "TGroupBox.h"

namespace {

TEST(GroupBox, CaptionIsTheTitle) {
    TGroupBox box;
    box.setCaption("Programmsteuerung");
    EXPECT_EQ(box.caption(), "Programmsteuerung");
    EXPECT_EQ(box.title(), "Programmsteuerung");
}

TEST(GroupBox, ChildPlacesAreRelativeToItsTopLeft) {
    QWidget window;
    TGroupBox box(&window);
    box.setGeometry(704, 32, 185, 281);
    QPushButton button(&box);
    button.setGeometry(24, 24, 137, 25);
    EXPECT_EQ(button.mapTo(&window, QPoint(0, 0)), QPoint(728, 56));
}

// Tab between two buttons in two groups goes straight from one button to the
// other and never stops on a group.
TEST(GroupBox, FocusPassesOverIt) {
    QWidget window;
    TGroupBox first(&window);
    first.setGeometry(0, 0, 100, 60);
    QPushButton inFirst(&first);
    inFirst.setGeometry(10, 20, 80, 25);
    TGroupBox second(&window);
    second.setGeometry(0, 70, 100, 60);
    QPushButton inSecond(&second);
    inSecond.setGeometry(10, 20, 80, 25);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    EXPECT_EQ(first.focusPolicy(), Qt::NoFocus);
    second.setFocus();
    EXPECT_FALSE(second.hasFocus());
    inFirst.setFocus();
    QTest::keyClick(&inFirst, Qt::Key_Tab);
    EXPECT_TRUE(inSecond.hasFocus());
    QTest::keyClick(&inSecond, Qt::Key_Tab);
    EXPECT_TRUE(inFirst.hasFocus());
}

}  // namespace
