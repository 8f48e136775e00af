#include "random_source.h"

#include "clock.h"

std::uint32_t RandomSeed = 0;

void SeedFromClock() {
    const TimeOfDay t = CurrentClock().UtcTimeOfDay();
    RandomSeed = ((std::uint32_t{t.hour} * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}
