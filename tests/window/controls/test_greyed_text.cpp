#include <gtest/gtest.h>

#include <QColor>

#include "GreyedText.h"

namespace {

struct ContrastCase {
    QColor first;
    QColor second;
    double ratio;
};

class ContrastRatioTest : public testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastRatioTest, IsTheRatioOfTheLuminancesPlusAFiftieth) {
    EXPECT_NEAR(ContrastRatio(GetParam().first, GetParam().second), GetParam().ratio, 0.01);
    EXPECT_NEAR(ContrastRatio(GetParam().second, GetParam().first), GetParam().ratio, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ContrastRatioTest,
    testing::Values(ContrastCase{Qt::black, Qt::white, 21.0},
                    ContrastCase{QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
                    ContrastCase{QColor(0xAB, 0xAB, 0xAB), QColor(0xEF, 0xEF, 0xEF), 2.00},
                    ContrastCase{QColor(0xBE, 0xBE, 0xBE), QColor(0xEF, 0xEF, 0xEF), 1.62},
                    ContrastCase{QColor(0, 128, 0), Qt::white, 5.14},
                    ContrastCase{Qt::red, Qt::red, 1.0}));

struct GreyCase {
    QColor text;
    QColor background;
};

class GreyedTextTest : public testing::TestWithParam<GreyCase> {};

// Readable, yet nearer the background than the text in full colour, in a
// light scheme as in a dark one.
TEST_P(GreyedTextTest, LiesBetweenTextAndBackgroundWithEnoughContrast) {
    const QColor grey = GreyedText(GetParam().text, GetParam().background);
    const double contrast = ContrastRatio(grey, GetParam().background);

    EXPECT_GE(contrast, kMinimumGreyedContrast);
    EXPECT_LT(contrast, kMinimumGreyedContrast + 0.2);
    EXPECT_LT(contrast, ContrastRatio(GetParam().text, GetParam().background));
    EXPECT_GE(ContrastRatio(grey, GetParam().text), 2.0) << grey.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Schemes, GreyedTextTest,
                         testing::Values(GreyCase{Qt::black, QColor(0xEF, 0xEF, 0xEF)},
                                         GreyCase{Qt::black, Qt::white},
                                         GreyCase{Qt::white, QColor(0x20, 0x20, 0x20)},
                                         GreyCase{QColor(0, 0, 128), QColor(0xF0, 0xF0, 0xD0)}));

TEST(GreyedText, KeepsTextThatHasNoContrastToSpare) {
    const QColor text(0x70, 0x70, 0x70);
    EXPECT_EQ(GreyedText(text, QColor(0xEF, 0xEF, 0xEF)), text);
}

}  // namespace
