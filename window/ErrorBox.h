#pragma once

#include <QString>
#include <optional>
#include <string>

#include "ErrorBoxText.h"
#include "errors.h"

// Reports a failure: the desktop's message box with the error icon and a
// single OK, titled with the application title and modal for the whole
// program. The box fits the screen's available area, the user's text
// shortened as far as needed. Afterwards the window that was active gets the
// focus back.
void ShowErrorBox(const std::string& message, std::optional<QuotedPart> quoted = std::nullopt);
