#pragma once

#include <QString>
#include <optional>
#include <string>

#include "errors.h"

// The text that the error box shows for a message: a "." is appended when
// the last byte of the message lies above that of ".".
QString ErrorBoxText(const std::string& message);

// The same for a message that quotes a text of the user's: the message is
// marked as reading left to right and the text is set apart from the words
// around it in an isolate of its own, whatever it holds; it is shortened to
// its first and last characters around "…" when it is longer than shownLength.
QString ErrorBoxText(const std::string& message, QuotedPart quoted, qsizetype shownLength);

// What assistive technology reads of that text: the same words without the
// direction marks, which a speech synthesiser pauses on and a braille
// display shows as cells of their own.
QString ErrorBoxSpokenText(const std::string& message, QuotedPart quoted, qsizetype shownLength);

// Reports a failure: the desktop's message box with the error icon and a
// single OK, titled with the application title and modal for the whole
// program. The box fits the screen's available area, the user's text
// shortened as far as needed. Afterwards the window that was active gets the
// focus back.
void ShowErrorBox(const std::string& message, std::optional<QuotedPart> quoted = std::nullopt);
