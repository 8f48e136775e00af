#pragma once

#include <QString>
#include <string>

// The text that the error box shows for a message: a "." is appended when
// the last byte of the message lies above that of ".".
QString ErrorBoxText(const std::string& message);

// Reports a failure: the desktop's message box with the error icon and a
// single OK, titled with the application title and modal for the whole
// program. Afterwards the window that was active gets the focus back.
void ShowErrorBox(const std::string& message);
