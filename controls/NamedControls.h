#pragma once

#include <QPushButton>
#include <QSpinBox>

// A window's controls under an object name that tests and the window find
// them by: a push button, and a spin box for whole numbers, without group
// separators and aligned right.
QPushButton* NamedButton(const QString& caption, const char* name);
QSpinBox* NamedNumber(const char* name, int minimum, int maximum);

// A named spin box whose number changes once it is confirmed or left, not at
// every key typed.
QSpinBox* ConfirmedNumber(const char* name, int minimum, int maximum);
