#pragma once

#include <QString>

class QWidget;

// What the user chose when asked before closing over results not saved.
enum class CloseAnswer { Save, Discard, Stay };

// Asks, in a box over window titled title, whether to save before closing:
// the results of a finished series that are not saved yet, or, while a
// series runs, the steps it has measured completely. "Speichern" is the
// default, Escape and "Abbrechen" keep the window open.
CloseAnswer AskBeforeClosing(QWidget* window, const QString& title, bool running);
