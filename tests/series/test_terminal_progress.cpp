#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include "terminal_progress.h"

namespace {

using std::chrono::milliseconds;

TEST(TerminalProgress, RewritesOneLineAndClearsItAtTheEnd) {
    std::ostringstream out;
    TerminalProgress progress(out, milliseconds(0));
    progress.Scanned({}, {1, 5, 0.2});
    progress.StepMeasured({}, {2, 5, 0.4});
    const std::string second = "Messreihe: Schritt 2 von 5 gemessen, 40 %";
    EXPECT_EQ(out.str(), "\rMessreihe: Schritt 1 von 5 gemessen, 20 %\r" + second);
    progress.Done();
    std::string cleared = "\r";
    cleared.append(second.size(), ' ');
    cleared += '\r';
    EXPECT_TRUE(out.str().ends_with(second + cleared)) << out.str();
}

// A shorter line covers the rest of the longer one before it with blanks.
TEST(TerminalProgress, BlanksWhatAShorterLineLeavesOver) {
    std::ostringstream out;
    TerminalProgress progress(out, milliseconds(0));
    progress.Scanned({}, {10, 100, 0.995});
    progress.Scanned({}, {1, 2, 0.5});
    const std::string longer = "Messreihe: Schritt 10 von 100 gemessen, 99 %";
    const std::string shorter = "Messreihe: Schritt 1 von 2 gemessen, 50 %";
    std::string expected = "\r" + longer;
    expected += "\r" + shorter;
    expected.append(longer.size() - shorter.size(), ' ');
    EXPECT_EQ(out.str(), expected);
}

// Within the first interval nothing shows, so that a short series stays quiet.
TEST(TerminalProgress, AShortSeriesShowsNothing) {
    std::ostringstream out;
    TerminalProgress progress(out, std::chrono::hours(1));
    progress.Scanned({}, {1, 5, 0.2});
    progress.StepMeasured({}, {5, 5, 1});
    progress.Done();
    EXPECT_EQ(out.str(), "");
}

}  // namespace
