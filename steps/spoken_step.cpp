#include "spoken_step.h"

bool StepIsTold(StepPace pace, int perSecond, bool answered) {
    return pace == StepPace::OneAtATime || answered || perSecond <= kMostToldPerSecond;
}
