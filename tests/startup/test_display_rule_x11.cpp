// On Linux a program refuses to start, before Qt starts, only where the X
// display it would open cannot be reached and no other platform is asked
// for; a Wayland session or another Qt platform is left to Qt.

#include <gtest/gtest.h>

#include "DisplayConnection.h"
#include "display_environment.h"

namespace {

struct DisplayCase {
    const char* name;
    const char* display;
    const char* wayland;
    const char* platform;
    std::optional<std::string> refusal;
};

const std::string kNoDisplay =
    "Titel: keine Anzeige: DISPLAY ist nicht gesetzt, das Fenster kann nicht geöffnet werden.";
const std::string kUnreachable =
    "Titel: keine Anzeige: die Anzeige \":64999\" lässt sich nicht öffnen.";

const DisplayCase kCases[] = {
    {"NoDisplayAtAll", nullptr, nullptr, nullptr, kNoDisplay},
    {"EmptyDisplay", "", nullptr, nullptr, kNoDisplay},
    {"UnreachableDisplay", ":64999", nullptr, nullptr, kUnreachable},
    {"XcbAskedWithoutDisplay", nullptr, nullptr, "xcb", kNoDisplay},
    {"EmptyPlatformMeansX", nullptr, nullptr, "", kNoDisplay},
    {"WaylandSessionWithoutDisplay", nullptr, "wayland-0", nullptr, std::nullopt},
    {"WaylandSessionWithUnreachableDisplay", ":64999", "wayland-0", nullptr, std::nullopt},
    {"OffscreenPlatform", nullptr, nullptr, "offscreen", std::nullopt},
    {"WaylandPlatformAsked", ":64999", nullptr, "wayland", std::nullopt},
};

class DisplayRuleX11 : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayRuleX11, RefusesOnlyWhereNoDisplayCanBeOpened) {
    const DisplayCase& given = GetParam();
    DisplayEnvironment environment;
    environment.Use(given.display, given.wayland, given.platform);
    EXPECT_EQ(MissingDisplay("Titel"), given.refusal);
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayRuleX11, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DisplayCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
