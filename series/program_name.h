#pragma once

#include <string_view>

// The program's name, as its command, its help, its messages and its window
// title give it.
inline constexpr std::string_view kProgramName = "Messreihe";
