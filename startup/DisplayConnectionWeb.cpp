#include "DisplayConnection.h"

// In the browser the page is the display: the window can always be opened.
std::optional<std::string> MissingDisplay(std::string_view) { return std::nullopt; }
