#pragma once

#include <optional>
#include <string>
#include <string_view>

// Before the window toolkit starts: whether the display that it would open can
// be reached. Gives the one line to report when it cannot, beginning with the
// program's title. Where another
// platform than the X display is asked for (QT_QPA_PLATFORM, a Wayland
// display), the toolkit decides itself.
std::optional<std::string> MissingDisplay(std::string_view programTitle);
