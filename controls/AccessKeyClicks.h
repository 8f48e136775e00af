#pragma once

class QAbstractButton;

// Makes each press of the button's access key (Alt and its marked letter)
// click it at once. Qt shows such a press as a click that takes 100 ms and
// takes further presses within it for the same click; a button pressed
// quickly again and again, as "Schritt" is, loses presses that way. The
// focus still moves to the button, as with Qt's own access keys.
void ClickOnEveryAccessKeyPress(QAbstractButton* button);
