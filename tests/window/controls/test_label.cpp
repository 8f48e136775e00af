#include <gtest/gtest.h>

#include <QAccessible>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "TLabel.h"
#include "TStaticText.h"

namespace {

QFont ResultFont() {
    QFont font("Times New Roman");
    font.setPixelSize(27);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

bool ContainsColour(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb()) return true;
    return false;
}

// A parent that paints its own yellow background, unlike any palette colour
// a label could fill itself with.
class YellowBackdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kYellow); }

public:
    static constexpr QColor kYellow{255, 255, 0};
};

// Both label classes share the sizing rules; each runs in a parent of its own
// with a geometry that fits no text, so a label that does not size itself
// keeps the wrong size.
template <typename Label>
class AutoSizeTest : public testing::Test {
protected:
    AutoSizeTest() : label(&parent) { label.setGeometry(105, 458, 5, 5); }

    YellowBackdrop parent;
    Label label;
};

using LabelClasses = testing::Types<TLabel, TStaticText>;
TYPED_TEST_SUITE(AutoSizeTest, LabelClasses);

TYPED_TEST(AutoSizeTest, SizesItselfToItsCaptionKeepingLeftAndTop) {
    this->label.setFont(ResultFont());
    this->label.setCaption("JA");

    const QFontMetrics metrics(ResultFont());
    EXPECT_EQ(this->label.pos(), QPoint(105, 458));
    EXPECT_GE(this->label.width(), metrics.horizontalAdvance("JA"));
    EXPECT_LE(this->label.width(), metrics.boundingRect("JA").width() + 4);
    EXPECT_EQ(this->label.height(), metrics.height());
}

TYPED_TEST(AutoSizeTest, LongerCaptionGrowsToTheRightAndShorterShrinksBack) {
    this->label.setFont(ResultFont());
    this->label.setCaption("JA");
    const QRect ja = this->label.geometry();

    this->label.setCaption("NEIN");
    const QRect nein = this->label.geometry();
    EXPECT_EQ(nein.topLeft(), ja.topLeft());
    EXPECT_GT(nein.right(), ja.right());
    EXPECT_EQ(nein.height(), ja.height());

    this->label.setCaption("JA");
    EXPECT_EQ(this->label.geometry(), ja);
}

TYPED_TEST(AutoSizeTest, OwnFontChangeResizesKeepingLeftAndTop) {
    this->label.setCaption("1000");
    const QSize small = this->label.size();

    this->label.setFont(ResultFont());
    EXPECT_EQ(this->label.pos(), QPoint(105, 458));
    EXPECT_GT(this->label.width(), small.width());
    EXPECT_GT(this->label.height(), small.height());
}

TYPED_TEST(AutoSizeTest, FontInheritedFromParentResizes) {
    this->label.setCaption("999999");
    const QSize small = this->label.size();

    this->parent.setFont(ResultFont());
    EXPECT_EQ(this->label.pos(), QPoint(105, 458));
    EXPECT_GT(this->label.width(), small.width());
    EXPECT_GT(this->label.height(), small.height());
}

TYPED_TEST(AutoSizeTest, LaterGeometryMovesButDoesNotResize) {
    this->label.setCaption("Gesuchte Zahl");
    const QSize fitted = this->label.size();

    this->label.setGeometry(135, 112, 300, 60);
    EXPECT_EQ(this->label.pos(), QPoint(135, 112));
    EXPECT_EQ(this->label.size(), fitted);
}

TYPED_TEST(AutoSizeTest, AmpersandIsShownAsItIs) {
    this->label.setCaption("AB");
    const int withoutAmpersand = this->label.width();

    this->label.setCaption("A&B");
    EXPECT_EQ(this->label.text(), "A&B");
    EXPECT_GT(this->label.width(), withoutAmpersand);
}

TYPED_TEST(AutoSizeTest, CaptionIsTheAccessibleName) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&this->label);
    ASSERT_NE(accessible, nullptr);

    this->label.setCaption("NEIN");
    EXPECT_EQ(accessible->text(QAccessible::Name), "NEIN");
    this->label.setCaption("S&chließen");
    EXPECT_EQ(accessible->text(QAccessible::Name), "S&chließen");
}

TYPED_TEST(AutoSizeTest, IsNoTabStop) { EXPECT_EQ(this->label.focusPolicy(), Qt::NoFocus); }

TYPED_TEST(AutoSizeTest, ShowsItsParentsBackground) {
    this->parent.resize(400, 600);
    this->label.setCaption("     ");

    const QImage image = this->parent.grab().toImage();
    const QPoint centre = this->label.geometry().center();
    EXPECT_EQ(image.pixelColor(centre).rgb(), YellowBackdrop::kYellow.rgb());
}

struct ResultColour {
    const char* caption;
    QColor colour;
};

class FontColourTest : public testing::TestWithParam<ResultColour> {};

TEST_P(FontColourTest, TextIsDrawnInTheFontColour) {
    TLabel label;
    label.setFont(ResultFont());
    label.setCaption(GetParam().caption);
    ASSERT_FALSE(ContainsColour(label.grab().toImage(), GetParam().colour));

    label.setFontColour(GetParam().colour);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), GetParam().colour);
    EXPECT_TRUE(ContainsColour(label.grab().toImage(), GetParam().colour));
}

INSTANTIATE_TEST_SUITE_P(Label2, FontColourTest,
                         testing::Values(ResultColour{"JA", QColor(0, 128, 0)},
                                         ResultColour{"NEIN", QColor(255, 0, 0)}));

}  // namespace
