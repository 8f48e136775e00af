#pragma once

// How a step came to be shown: taken on its own (Schritt, Zurück, Neu, a new
// number or fill, bis zum Ende), or as a tick of the scan played on.
enum class StepPace { OneAtATime, Played };

// The fastest play, in comparisons per second, at which a screen reader is
// still told every step. A status sentence takes it a second or two to say;
// faster, the sentences would come quicker than anyone could follow them.
inline constexpr int kMostToldPerSecond = 2;

// Whether a screen reader is told the step: every step taken on its own; of
// a scan played at perSecond comparisons a second, every step up to
// kMostToldPerSecond, and above that only the answer.
bool StepIsTold(StepPace pace, int perSecond, bool answered);
