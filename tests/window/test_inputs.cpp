// The searched number and the dimension, driven as the user drives them.

#include "main_window_fixture.h"
#include "scroll_bar_parts.h"

namespace {

using InputsTest = MainWindowTest;

TEST_F(InputsTest, ATroughClickRightOfTheThumbAddsTheStoredLargeStep) {
    TForm1& f = form();
    const QRect thumb = ThumbRect(*f.ScrollBar1);
    QTest::mouseClick(f.ScrollBar1, Qt::LeftButton, {},
                      QPoint(thumb.right() + 3, thumb.center().y()));
    EXPECT_EQ(f.ScrollBar1->position(), 50);
    EXPECT_EQ(f.Edit2->text(), "+50");
}

TEST_F(InputsTest, TheSignOptionsRewriteTheSignAndKeepTheDigits) {
    TForm1& f = form();
    f.ScrollBar1->setPosition(42);
    EXPECT_EQ(f.Edit2->text(), "+42");
    Click(f.RadioButton1);
    EXPECT_EQ(f.Edit2->text(), "-42");
    Click(f.RadioButton1);
    EXPECT_EQ(f.Edit2->text(), "-42");
    f.ScrollBar1->setPosition(43);
    EXPECT_EQ(f.Edit2->text(), "-43");
    Click(f.RadioButton2);
    EXPECT_EQ(f.Edit2->text(), "+43");
}

TEST_F(InputsTest, MagnitudeZeroWithMinusShowsMinusZeroAndSearchesZero) {
    TForm1& f = form();
    Click(f.Button3);
    Click(f.Button3);
    Click(f.RadioButton1);
    EXPECT_EQ(f.Edit2->text(), "-0");
    Click(f.Button5);
    EXPECT_EQ(f.Label2->caption(), "JA");
    EXPECT_EQ(f.Edit3->text(), "1");
}

TEST_F(InputsTest, HomeAndEndOnTheFocusedBarReachItsEnds) {
    TForm1& f = form();
    f.ScrollBar1->setFocus();
    Press(Qt::Key_End);
    EXPECT_EQ(f.Edit2->text(), "+1000");
    Press(Qt::Key_Left);
    EXPECT_EQ(f.Edit2->text(), "+999");
    Press(Qt::Key_Home);
    EXPECT_EQ(f.Edit2->text(), "+0");
    Press(Qt::Key_Right);
    EXPECT_EQ(f.Edit2->text(), "+1");
}

struct DimensionCase {
    int dimension;
    int largeChange;
};

class DimensionTest : public MainWindowTest, public testing::WithParamInterface<DimensionCase> {};

TEST_P(DimensionTest, SetsTheDimensionItsTextsTheBoundAndTheLargeStep) {
    TForm1& f = form();
    const DimensionCase& c = GetParam();
    f.ScrollBar2->setPosition(c.dimension);
    const QString text = QString::number(c.dimension);
    EXPECT_EQ(f.Edit4->text(), text);
    EXPECT_EQ(f.Label3->caption(), text);
    EXPECT_EQ(f.ScrollBar1->max(), c.dimension);
    EXPECT_EQ(f.ScrollBar1->largeChange(), c.largeChange);
    EXPECT_EQ(Dimension, c.dimension);
}

INSTANTIATE_TEST_SUITE_P(Dimensions, DimensionTest,
                         testing::Values(DimensionCase{10, 0}, DimensionCase{50, 0},
                                         DimensionCase{51, 1}, DimensionCase{150, 2},
                                         DimensionCase{250, 2}, DimensionCase{350, 4},
                                         DimensionCase{1001, 10}, DimensionCase{999999, 10000}));

TEST_F(InputsTest, ALoweredDimensionPullsTheMagnitudeDownAndARaisedOneLeavesIt) {
    TForm1& f = form();
    f.ScrollBar1->setPosition(700);
    Click(f.RadioButton1);
    f.ScrollBar2->setPosition(500);
    EXPECT_EQ(f.ScrollBar1->position(), 500);
    EXPECT_EQ(f.Edit2->text(), "-500");
    EXPECT_EQ(f.Edit4->text(), "500");
    EXPECT_EQ(f.Label3->caption(), "500");
    EXPECT_EQ(Dimension, 500);
    EXPECT_EQ(f.ScrollBar1->largeChange(), 5);

    f.ScrollBar2->setPosition(1000);
    EXPECT_EQ(f.ScrollBar1->position(), 500);
    EXPECT_EQ(f.Edit2->text(), "-500");
    EXPECT_EQ(f.ScrollBar1->max(), 1000);
}

TEST_F(InputsTest, AMagnitudeWithinTheNewDimensionStays) {
    TForm1& f = form();
    f.ScrollBar1->setPosition(300);
    for (const int dimension : {400, 300}) {
        f.ScrollBar2->setPosition(dimension);
        EXPECT_EQ(f.ScrollBar1->position(), 300);
        EXPECT_EQ(f.Edit2->text(), "+300");
        EXPECT_EQ(f.ScrollBar1->max(), dimension);
    }
}

TEST_F(InputsTest, SmallDimensionsTurnOffThePageStepsButNotTheArrows) {
    TForm1& f = form();
    f.ScrollBar2->setPosition(40);
    f.ScrollBar1->setFocus();
    Press(Qt::Key_PageDown);
    EXPECT_EQ(f.ScrollBar1->position(), 0);
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    EXPECT_EQ(f.Edit2->text(), "+2");
    Press(Qt::Key_PageUp);
    EXPECT_EQ(f.ScrollBar1->position(), 2);
}

TEST_F(InputsTest, TheDimensionBarFollowsItsKeysToItsEnds) {
    TForm1& f = form();
    f.ScrollBar2->setFocus();
    Press(Qt::Key_End);
    EXPECT_EQ(f.Edit4->text(), "999999");
    Press(Qt::Key_PageUp);
    EXPECT_EQ(f.Edit4->text(), "999899");
    Press(Qt::Key_Home);
    EXPECT_EQ(f.Edit4->text(), "10");
    EXPECT_EQ(Dimension, 10);
}

TEST_F(InputsTest, ADimensionChangeNeitherRefillsNorRelists) {
    TForm1& f = form();
    Click(f.Button1);
    const std::vector<std::string> listed = Lines();
    const std::vector<std::string> stored = StoredTexts(1001);
    f.ScrollBar2->setPosition(20);
    f.ScrollBar2->setPosition(5000);
    EXPECT_EQ(Lines(), listed);
    EXPECT_EQ(StoredTexts(1001), stored);
}

}  // namespace
