// The window's pure rules: the error box's full stop, the application title,
// the opening place and the large step of the searched-number bar.

#include <gtest/gtest.h>

#include "ApplicationTitle.h"
#include "ErrorBox.h"
#include "LargeChange.h"
#include "WindowPlacement.h"

namespace {

struct Ending {
    const char* message;
    const char* shown;
};

class ErrorBoxTextTest : public testing::TestWithParam<Ending> {};

TEST_P(ErrorBoxTextTest, AppendsAFullStopOnlyAfterCharactersAboveIt) {
    EXPECT_EQ(ErrorBoxText(GetParam().message).toStdString(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ErrorBoxTextTest,
    testing::Values(
        Ending{"'abc' ist kein gültiger Integerwert", "'abc' ist kein gültiger Integerwert."},
        Ending{"Zeile kann nicht eingefügt werden", "Zeile kann nicht eingefügt werden."},
        Ending{"Ende.", "Ende."}, Ending{"Achtung!", "Achtung!"}, Ending{"(Klammer)", "(Klammer)"},
        Ending{"Strich-", "Strich-"}, Ending{"Komma,", "Komma,"}, Ending{"Blank ", "Blank "},
        Ending{"Zeile\n", "Zeile\n"}, Ending{"Zahl 7", "Zahl 7."},
        Ending{"Doppelpunkt:", "Doppelpunkt:."}, Ending{"Schrägstrich/", "Schrägstrich/."},
        Ending{"Umlaut ä", "Umlaut ä."}, Ending{"", ""}));

struct TitleCase {
    const char* path;
    const char* title;
};

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, KeepsTheNameBeforeItsFirstDotWithALowerCaseRest) {
    EXPECT_EQ(ApplicationTitleFor(GetParam().path).toStdString(), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ApplicationTitleTest,
    testing::Values(TitleCase{"/usr/bin/Suchen", "Suchen"},
                    TitleCase{"/opt/x/SUCHEN.EXE", "Suchen"}, TitleCase{"/tmp/A.B.EXE", "A"},
                    TitleCase{"/home/u.v/bin/tool", "tool"}, TitleCase{"relative/suchen", "suchen"},
                    TitleCase{"/bin/ÄPFEL.X", "Äpfel"}, TitleCase{"Suchen", "Suchen"}));

TEST(ApplicationTitle, FollowsTheRunningProgramFile) {
    EXPECT_EQ(ApplicationTitle().toStdString(), "test_window_rules");
}

struct Placement {
    QRect available;
    QPoint wanted;
    QSize outer;
    QPoint placed;
};

class PlaceWithinTest : public testing::TestWithParam<Placement> {};

TEST_P(PlaceWithinTest, MovesUpAndLeftOnlyAsFarAsNeeded) {
    const Placement& c = GetParam();
    EXPECT_EQ(PlaceWithin(c.available, c.wanted, c.outer), c.placed);
}

INSTANTIATE_TEST_SUITE_P(Screens, PlaceWithinTest,
                         testing::Values(
                             // Fits: stays where it was stored.
                             Placement{{0, 0, 2560, 1440}, {581, 547}, {925, 606}, {581, 547}},
                             // A 1920 x 1080 screen: only moved up.
                             Placement{{0, 0, 1920, 1080}, {581, 547}, {925, 606}, {581, 474}},
                             // A panel at the top and bottom shrinks the available area.
                             Placement{{0, 30, 1920, 1010}, {581, 547}, {925, 606}, {581, 434}},
                             // Too narrow and too low: moved left and up.
                             Placement{{0, 0, 1280, 800}, {581, 547}, {925, 606}, {355, 194}},
                             // Larger than the area: never past its top-left corner.
                             Placement{{100, 50, 800, 500}, {581, 547}, {925, 606}, {100, 50}},
                             // A second screen to the right.
                             Placement{
                                 {1920, 0, 1920, 1080}, {2500, 547}, {925, 606}, {2500, 474}}));

struct Framing {
    QSize frame;
    QSize client;
    QSize sized;
};

class ClientSizeTest : public testing::TestWithParam<Framing> {};

TEST_P(ClientSizeTest, LeavesRoomForTheFrameWithinTheOuterSize) {
    const Framing& c = GetParam();
    EXPECT_EQ(ClientSizeFor({925, 606}, c.frame, c.client), c.sized);
}

INSTANTIATE_TEST_SUITE_P(Frames, ClientSizeTest,
                         testing::Values(
                             // No frame, as on the offscreen platform.
                             Framing{{913, 569}, {913, 569}, {925, 606}},
                             // Openbox: a pixel each side, title bar and handle 25.
                             Framing{{915, 594}, {913, 569}, {923, 581}},
                             // The frame does not depend on the client's size.
                             Framing{{410, 325}, {400, 300}, {915, 581}},
                             // A thin frame of the described desktop's kind.
                             Framing{{921, 596}, {913, 569}, {917, 579}},
                             // A frame larger than the outer size leaves nothing.
                             Framing{{2000, 1000}, {10, 10}, {0, 0}}));

struct StepCase {
    int dimension;
    int largeChange;
};

class LargeChangeTest : public testing::TestWithParam<StepCase> {};

TEST_P(LargeChangeTest, RoundsAHundredthHalfToEven) {
    EXPECT_EQ(LargeChangeForDimension(GetParam().dimension), GetParam().largeChange);
}

INSTANTIATE_TEST_SUITE_P(Dimensions, LargeChangeTest,
                         testing::Values(StepCase{10, 0}, StepCase{49, 0}, StepCase{50, 0},
                                         StepCase{51, 1}, StepCase{149, 1}, StepCase{150, 2},
                                         StepCase{250, 2}, StepCase{350, 4}, StepCase{1000, 10},
                                         StepCase{1049, 10}, StepCase{1050, 10}, StepCase{1150, 12},
                                         StepCase{999999, 10000}));

}  // namespace
