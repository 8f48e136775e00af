#pragma once

#include <QString>
#include <string>

#include "errors.h"

// The text that the error box shows for a message: a "." is appended when
// the last byte of the message lies above that of ".".
QString ErrorBoxText(const std::string& message);

// The same for a message that quotes a text of the user's: the message is
// marked as reading left to right and the text is set apart from the words
// around it in an isolate of its own, whatever it holds; its control
// characters are shown as their pictures (VisibleText), and it is shortened
// to its first and last characters around "…" when it is longer than
// shownLength.
QString ErrorBoxText(const std::string& message, QuotedPart quoted, qsizetype shownLength);

// What assistive technology reads of that text: the same words without the
// direction marks, which a speech synthesiser pauses on and a braille
// display shows as cells of their own.
QString ErrorBoxSpokenText(const std::string& message, QuotedPart quoted, qsizetype shownLength);

// The length of the user's text as the box shows it unshortened.
qsizetype QuotedTextLength(const std::string& message, QuotedPart quoted);
