// A Windows session always has its desktop: no program refuses to start.

#include "display_always_there.h"

TEST(DisplayRuleWindows, TheDesktopIsAlwaysThere) { ExpectDisplayAlwaysThere(); }
