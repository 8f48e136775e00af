#pragma once

#include <QColor>

// The contrast of two colours as the ratio of their relative luminances,
// each plus 0.05: 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& first, const QColor& second);

// The colour of greyed text on background: of the mixtures of text and
// background, the one closest to the background whose contrast to it is
// still kMinimumGreyedContrast. It looks disabled beside text in its full
// colour and stays readable.
QColor GreyedText(const QColor& text, const QColor& background);

inline constexpr double kMinimumGreyedContrast = 5.0;
