#pragma once

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

// A window's controls under an object name that tests and the window find
// them by: a push button, and a spin box for whole numbers, without group
// separators and aligned right.
QPushButton* NamedButton(const QString& caption, const char* name);
QSpinBox* NamedNumber(const char* name, int minimum, int maximum);

// A label that names the control beside it, its access key focusing the
// control.
QLabel* BuddyLabel(const QString& caption, QWidget* buddy);

// A named spin box whose number changes once it is confirmed or left, not at
// every key typed.
QSpinBox* ConfirmedNumber(const char* name, int minimum, int maximum);
