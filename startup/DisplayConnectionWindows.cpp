#include "DisplayConnection.h"

// A Windows session always has its desktop: the window can always be opened.
std::optional<std::string> MissingDisplay(std::string_view) { return std::nullopt; }
