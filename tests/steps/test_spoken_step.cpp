#include <gtest/gtest.h>

#include "spoken_step.h"

namespace {

struct PaceCase {
    StepPace pace;
    int perSecond;
    bool answered;
    bool told;
};

// A step taken on its own is always told; playing, the speed decides for
// every step but the answer.
TEST(SpokenStep, TellsEveryStepUnlessPlayedTooFastForSpeech) {
    for (const PaceCase& c : {
             PaceCase{StepPace::OneAtATime, 1, false, true},
             PaceCase{StepPace::OneAtATime, 50, false, true},
             PaceCase{StepPace::OneAtATime, 50, true, true},
             PaceCase{StepPace::Played, 1, false, true},
             PaceCase{StepPace::Played, kMostToldPerSecond, false, true},
             PaceCase{StepPace::Played, kMostToldPerSecond + 1, false, false},
             PaceCase{StepPace::Played, 50, false, false},
             PaceCase{StepPace::Played, kMostToldPerSecond + 1, true, true},
             PaceCase{StepPace::Played, 50, true, true},
         }) {
        EXPECT_EQ(StepIsTold(c.pace, c.perSecond, c.answered), c.told)
            << (c.pace == StepPace::Played ? "played" : "one at a time") << " at " << c.perSecond
            << (c.answered ? ", answered" : "");
    }
}

}  // namespace
