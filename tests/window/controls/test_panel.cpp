/*
 * Checks a panel widget by what it paints, what it reports to accessibility clients and how it
 * takes children. The painting tests set size, font and caption, grab the widget into an image and
 * compare its pixels with the palette's window colour. The caption is told apart from the
 * one-pixel bevel by scanning just the pixels inside the outer edge. The accessibility tests query
 * the interface of a live panel and read name, role and relations from it.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFont>
#include <QImage>
#include <QLabel>

#include "TPanel.h"

namespace {

// The size is in pixels, not points, so the text height does not change with the screen's
// resolution. If the family is not installed, Qt substitutes another; the caption tests measure
// against the font in use, not fixed glyph sizes.
QFont DisplayFont() {
    QFont font("Arial Black");
    font.setPixelSize(19);
    return font;
}

// The box around every pixel inside the bevel that differs from the panel's
// background; empty when nothing is drawn there.
QRect InkInside(const QImage& image, const QColor& background) {
    // A default QRect is null, and uniting it with a pixel's box gives that box, so the first
    // differing pixel starts the result.
    QRect ink;
    // Both loops leave out the outermost pixels: for 185 by 41 they cover x 1 to 183 and y 1 to
    // 39.
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (image.pixelColor(x, y).rgb() != background.rgb()) ink |= QRect(x, y, 1, 1);
    return ink;
}

int Grey(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); }

TEST(Panel, StartsWithAnEmptyCaptionAndDrawsNone) {
    TPanel panel;
    panel.setObjectName("Panel2");
    panel.setGeometry(8, 40, 185, 41);

    EXPECT_EQ(panel.caption(), "");
    const QImage image = panel.grab().toImage();
    EXPECT_TRUE(InkInside(image, panel.palette().color(QPalette::Window)).isEmpty());
}

TEST(Panel, AccessibleNameFollowsTheCaption) {
    TPanel panel;
    // Qt owns the interface, so it is not deleted here. The same pointer is read after each
    // caption change, which shows that the name is not fixed when the interface is made.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&panel);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "");

    panel.setCaption("12:34:56:789");
    EXPECT_EQ(accessible->text(QAccessible::Name), "12:34:56:789");
    panel.setCaption("");
    EXPECT_EQ(accessible->text(QAccessible::Name), "");
}

// A panel that shows a text reads as a label; one that holds controls is a
// pane around them. Neither is a frame, which would read as a window.
TEST(Panel, ReadsAsALabelUnlessItHoldsControls) {
    TPanel panel;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&panel);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);

    // The child is never shown: having it as a child is enough to change the role.
    QWidget child(&panel);
    EXPECT_EQ(accessible->role(), QAccessible::Pane);
}

TEST(Panel, IsLabelledByTheTextWhoseBuddyItIs) {
    QWidget group;
    TPanel panel(&group);
    QLabel label("Startzeit", &group);
    label.setBuddy(&panel);

    const auto relations =
        QAccessible::queryAccessibleInterface(&panel)->relations(QAccessible::Label);
    // Stops the test here on an empty list, on which front() would be undefined.
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(relations.front().first->text(QAccessible::Name), "Startzeit");
}

TEST(Panel, IsNoTabStop) {
    TPanel panel;
    EXPECT_EQ(panel.focusPolicy(), Qt::NoFocus);
}

TEST(Panel, RaisedBevelOnePixelWide) {
    TPanel panel;
    panel.setGeometry(0, 0, 185, 41);
    const QImage image = panel.grab().toImage();
    const int face = qGray(panel.palette().color(QPalette::Window).rgb());

    // The samples are both ends and the middle of each edge. The corners 0 and 184 are left out
    // because light and dark edges meet there.
    for (int x : {1, 92, 183}) {
        EXPECT_GT(Grey(image, x, 0), face) << "top edge at " << x;
        EXPECT_LT(Grey(image, x, 40), face) << "bottom edge at " << x;
        EXPECT_EQ(Grey(image, x, 1), face) << "inside the top edge at " << x;
        EXPECT_EQ(Grey(image, x, 39), face) << "inside the bottom edge at " << x;
    }
    for (int y : {1, 20, 39}) {
        EXPECT_GT(Grey(image, 0, y), face) << "left edge at " << y;
        EXPECT_LT(Grey(image, 184, y), face) << "right edge at " << y;
        EXPECT_EQ(Grey(image, 1, y), face) << "inside the left edge at " << y;
        EXPECT_EQ(Grey(image, 183, y), face) << "inside the right edge at " << y;
    }
}

struct CaptionCase {
    QSize size;
    const char* caption;
};

class PanelCaptionTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(PanelCaptionTest, IsDrawnCentredInOneLine) {
    TPanel panel;
    panel.setFont(DisplayFont());
    panel.resize(GetParam().size);
    panel.setCaption(GetParam().caption);

    const QRect ink = InkInside(panel.grab().toImage(), panel.palette().color(QPalette::Window));
    ASSERT_FALSE(ink.isEmpty());
    // QRectF keeps the half pixels: the centre of 185 by 41 is (92.5, 20.5), where QRect would
    // round to (92, 20).
    const QPointF centre = QRectF(panel.rect()).center();
    const QPointF inkCentre = QRectF(ink).center();
    EXPECT_NEAR(inkCentre.x(), centre.x(), 2.0);
    EXPECT_NEAR(inkCentre.y(), centre.y(), 3.0);
    EXPECT_LE(ink.height(), panel.fontMetrics().height());
}

// The last caption holds a line break, so drawing it as two lines would break the one-line height
// limit.
INSTANTIATE_TEST_SUITE_P(Sizes, PanelCaptionTest,
                         testing::Values(CaptionCase{{185, 41}, "12:34:56:789"},
                                         CaptionCase{{185, 41}, "0:0:0:5"},
                                         CaptionCase{{300, 90}, "12:34:56:789"},
                                         CaptionCase{{120, 60}, "8\n8"}));

TEST(Panel, CaptionIsDrawnInTheTextColour) {
    TPanel panel;
    panel.setFont(DisplayFont());
    panel.resize(185, 41);
    panel.setCaption("88:88");
    QPalette colours = panel.palette();
    colours.setColor(QPalette::WindowText, QColor(255, 0, 0));
    panel.setPalette(colours);

    const QImage image = panel.grab().toImage();
    const QRect ink = InkInside(image, panel.palette().color(QPalette::Window));
    // One pixel of pure red is enough, since smoothed glyph edges blend with the background.
    bool red = false;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            red = red || image.pixelColor(x, y).rgb() == QColor(255, 0, 0).rgb();
    EXPECT_TRUE(red);
}

TEST(Panel, HoldsChildControlsAtTheirPlaces) {
    TPanel panel;
    panel.resize(913, 569);
    // Declared after its parent, so it is destroyed first; in the other order the parent would
    // delete an object on the stack.
    TPanel child(&panel);
    child.setGeometry(704, 32, 185, 281);
    EXPECT_EQ(child.mapTo(&panel, QPoint(0, 0)), QPoint(704, 32));
    EXPECT_TRUE(panel.isAncestorOf(&child));
}

}  // namespace
