// In the browser the page is the display: no program refuses to start.

#include "display_always_there.h"

TEST(DisplayRuleWeb, ThePageIsAlwaysTheDisplay) { ExpectDisplayAlwaysThere(); }
