#include "GreyedText.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

int Mixed(int from, int to, double share) {
    return static_cast<int>(std::lround(from + (to - from) * share));
}

// The colour share of the way from text to background.
QColor Mixture(const QColor& text, const QColor& background, double share) {
    return QColor(Mixed(text.red(), background.red(), share),
                  Mixed(text.green(), background.green(), share),
                  Mixed(text.blue(), background.blue(), share));
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Contrast falls steadily from text to background, so halving the interval
// finds the last mixture that still has enough of it.
QColor GreyedText(const QColor& text, const QColor& background) {
    if (ContrastRatio(text, background) <= kMinimumGreyedContrast) {
        return text;
    }
    double enough = 0.0;
    double tooLittle = 1.0;
    for (int step = 0; step < 24; ++step) {
        const double share = (enough + tooLittle) / 2;
        if (ContrastRatio(Mixture(text, background, share), background) >= kMinimumGreyedContrast) {
            enough = share;
        } else {
            tooLittle = share;
        }
    }
    return Mixture(text, background, enough);
}
