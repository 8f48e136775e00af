#include "series_settings.h"

#include <algorithm>

#include "workbench.h"

namespace {

std::optional<std::string> OutsideRange(std::string_view what, std::int32_t value, std::int32_t low,
                                        std::int32_t high) {
    if (value >= low && value <= high) return std::nullopt;
    std::string message(what);
    message += " muss zwischen " + DecimalText(low) + " und " + DecimalText(high) +
               " liegen, nicht " + DecimalText(value) + ".";
    return message;
}

}  // namespace

std::string_view SpacingName(Spacing spacing) {
    return spacing == Spacing::Even ? "gleichmäßig" : "logarithmisch";
}

std::optional<std::string> SettingsProblem(const SeriesSettings& settings) {
    if (auto problem = OutsideRange("Die kleinste Dimension", settings.smallest, kSmallestDimension,
                                    kMaxDimension)) {
        return problem;
    }
    if (auto problem = OutsideRange("Die größte Dimension", settings.largest, kSmallestDimension,
                                    kMaxDimension)) {
        return problem;
    }
    if (settings.smallest > settings.largest) {
        return "Die kleinste Dimension (" + DecimalText(settings.smallest) +
               ") ist größer als die größte (" + DecimalText(settings.largest) + ").";
    }
    if (auto problem =
            OutsideRange("Die Anzahl der Schritte", settings.steps, kMinSteps, kMaxSteps)) {
        return problem;
    }
    if (auto problem = OutsideRange("Die Anzahl der Wiederholungen", settings.repetitions,
                                    kMinRepetitions, kMaxRepetitions)) {
        return problem;
    }
    if (std::none_of(settings.cases.begin(), settings.cases.end(), [](bool on) { return on; })) {
        return std::string("Es ist kein Fall zum Messen gewählt.");
    }
    return std::nullopt;
}

SeriesTable MeasuredBy(const SeriesSettings& settings) {
    SeriesTable table;
    table.algorithms = ChosenAlgorithms(settings.algorithms);
    table.cases = settings.cases;
    return table;
}
