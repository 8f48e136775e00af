#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A text of the user's as it can be shown in a message or on a terminal
// without acting on either: each control character (U+0000 to U+001F and
// U+007F) becomes its picture from the Control Pictures block ("␀", "␊",
// "␛", "␡"), so that it is seen and never obeyed; a control character of
// the C1 range (U+0080 to U+009F) and each byte that is not part of valid
// UTF-8 becomes the replacement character "�". Everything else stays.
std::string VisibleText(std::string_view utf8);

// The same, shortened to its first and last characters around "…" when it
// holds more than shownCharacters characters; a character is never split.
std::string VisibleText(std::string_view utf8, std::size_t shownCharacters);
