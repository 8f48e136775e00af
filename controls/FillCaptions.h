#pragma once

#include <QString>

// The captions of the array's fill and of the value that "Gleiche Elemente"
// fills it with, alike in every window that offers the fills.
inline const QString kFillCaption = QStringLiteral("&Füllung:");
inline const QString kFillValueCaption = QStringLiteral("Füll&wert:");
