#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "TGroupBox.h"
#include "active_window.h"

namespace {

TEST(GroupBox, CaptionIsTheTitle) {
    TGroupBox box;
    box.setCaption("Programmsteuerung");
    EXPECT_EQ(box.caption(), "Programmsteuerung");
    EXPECT_EQ(box.title(), "Programmsteuerung");
}

// The frame's top edge runs through the middle of the caption and breaks
// off behind it; the other edges run along the group's sides.
TEST(GroupBox, CaptionIsSetIntoTheTopEdgeOfTheFrame) {
    TGroupBox box;
    box.setCaption("Output");
    box.resize(305, 200);
    const QImage image = box.grab().toImage();
    const QRect caption = box.captionRect();
    const QColor background = box.palette().color(QPalette::Window);
    const int edge = caption.height() / 2;

    ASSERT_GT(caption.width(), 20);
    EXPECT_NE(image.pixelColor(caption.right() + 10, edge), background);
    EXPECT_NE(image.pixelColor(caption.left() - 3, edge), background);
    EXPECT_EQ(image.pixelColor(caption.left() + 1, edge), background);
    EXPECT_EQ(image.pixelColor(caption.right() + 10, edge - 2), background);
    EXPECT_NE(image.pixelColor(0, 100), background);
    EXPECT_NE(image.pixelColor(box.width() - 1, 100), background);
    EXPECT_NE(image.pixelColor(150, box.height() - 1), background);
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
    ASSERT_TRUE(ShowActive(window));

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
