#include "step_dimensions.h"

#include <algorithm>
#include <cmath>

#include "decimal_text.h"

namespace {

std::int32_t EvenStep(std::int32_t smallest, std::int32_t largest, std::int32_t i,
                      std::int32_t last) {
    const std::int64_t width = std::int64_t{largest} - smallest;
    return static_cast<std::int32_t>(smallest + (i * width + last / 2) / last);
}

std::int32_t LogarithmicStep(std::int32_t smallest, std::int32_t largest, std::int32_t i,
                             std::int32_t last) {
    const double ratio = static_cast<double>(largest) / smallest;
    const double dimension = smallest * std::pow(ratio, static_cast<double>(i) / last);
    return std::clamp(static_cast<std::int32_t>(std::lround(dimension)), smallest, largest);
}

}  // namespace

std::vector<std::int32_t> StepDimensions(std::int32_t smallest, std::int32_t largest,
                                         std::int32_t steps, Spacing spacing) {
    std::vector<std::int32_t> dimensions;
    dimensions.reserve(static_cast<std::size_t>(steps));
    const std::int32_t last = steps - 1;
    for (std::int32_t i = 0; i < last; ++i) {
        dimensions.push_back(spacing == Spacing::Even
                                 ? EvenStep(smallest, largest, i, last)
                                 : LogarithmicStep(smallest, largest, i, last));
    }
    dimensions.push_back(largest);
    dimensions.erase(std::unique(dimensions.begin(), dimensions.end()), dimensions.end());
    return dimensions;
}

std::string FewerStepsNote(std::int32_t measured, std::int32_t asked) {
    std::string note = DecimalText(measured) + (measured == 1 ? " Schritt" : " Schritte") +
                       " statt " + DecimalText(asked) + " gemessen; ";
    note.append(kMergedStepsNote);
    return note;
}
