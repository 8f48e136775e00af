#pragma once

#include <QPushButton>
#include <QSpinBox>

// The window's controls: a push button or a spin box under an object name
// that tests and the window find them by.
QPushButton* NamedButton(const QString& caption, const char* name);
QSpinBox* NamedNumber(const char* name, int minimum, int maximum);
