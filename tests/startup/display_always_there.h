#pragma once

#include <gtest/gtest.h>

#include "DisplayConnection.h"
#include "display_environment.h"

// Where the platform's session always has its display (a Windows desktop, the
// page in a browser), no variable makes a program refuse to start.
inline void ExpectDisplayAlwaysThere() {
    const char* displays[] = {nullptr, "", ":64999"};
    const char* platforms[] = {nullptr, "xcb", "offscreen"};
    DisplayEnvironment environment;
    for (const char* display : displays) {
        for (const char* platform : platforms) {
            environment.Use(display, nullptr, platform);
            EXPECT_EQ(MissingDisplay("Titel"), std::nullopt)
                << "DISPLAY " << (display ? display : "(unset)") << ", QT_QPA_PLATFORM "
                << (platform ? platform : "(unset)");
        }
    }
}
