#pragma once

#include <QColor>

// The fixed colours of the window.
inline const QColor clBlack{0, 0, 0};
inline const QColor clMaroon{128, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clRed{255, 0, 0};

// The colours of the answers "JA" and "NEIN".
inline QColor AnswerColour(bool found) { return found ? clGreen : clRed; }
