#include "step_texts.h"

#include <array>
#include <string_view>

#include "step_phrases.h"
#include "stepper.h"

namespace {

constexpr std::array<std::string_view, 5> kStateWords = {
    "nicht erreicht", "wird verglichen", "verglichen", "gefunden", "ausgeschlossen"};

std::string Compared(const Stepper& stepper, const Step& step) {
    return "Vergleich " + GermanInteger(stepper.Taken()) + ": Feld[" +
           GermanInteger(step.position) + "] = " + GermanInteger(step.value);
}

std::string Unequal(const Stepper& stepper, const Step& step) {
    if (stepper.Algorithm() == SearchAlgorithm::Linear)
        return " ist nicht " + GermanInteger(stepper.Searched()) + ".";
    return " ist " + DirectionPhrase(stepper, step);
}

std::string NotFound(const Stepper& stepper, const Step& step) {
    if (stepper.Algorithm() == SearchAlgorithm::Linear)
        return AllComparedPhrase(stepper) + ": NEIN";
    return std::string(kNoRangeLeft) + " (" + RangePhrase(step.open, " = ") + ") nach " +
           ComparisonsText(stepper.Taken()) + ": NEIN";
}

}  // namespace

std::string GermanInteger(std::int32_t value) {
    const std::int64_t wide = value;
    if (wide >= 0) return std::to_string(wide);
    return std::string(kMinusSign) + std::to_string(-wide);
}

std::string ComparisonsText(std::int32_t count) {
    return GermanInteger(count) + (count == 1 ? " Vergleich" : " Vergleichen");
}

std::string ComparisonCount(std::int32_t count) {
    return GermanInteger(count) + (count == 1 ? " Vergleich" : " Vergleiche");
}

std::string StatusSentence(const Stepper& stepper) {
    const auto step = stepper.Current();
    if (!step) return ReadyPhrase(stepper, "Bereit: gesucht wird ", " = ");
    if (stepper.Found()) return FoundPhrase(stepper, *step) + ": JA";
    if (stepper.Finished()) return NotFound(stepper, *step);
    return Compared(stepper, *step) + Unequal(stepper, *step);
}

std::string RangeMarks(const Stepper& stepper, std::int32_t position) {
    if (stepper.Algorithm() != SearchAlgorithm::Binary) return {};
    const Range open = stepper.Open();
    const auto step = stepper.Current();
    std::string marks;
    const auto add = [&marks](std::string_view word) {
        if (!marks.empty()) marks += ' ';
        marks += word;
    };
    if (position == open.left) add("Links");
    // The answer NEIN has no Mitte left.
    const bool middle = step && (stepper.Found() || !stepper.Finished());
    if (middle && position == step->position) add("Mitte");
    if (position == open.right) add("Rechts");
    return marks;
}

std::string CellDescription(std::int32_t position, std::int32_t value, CellState state,
                            const std::string& marks) {
    std::string text = PositionAndValue(position, value) + ", " +
                       std::string(kStateWords[static_cast<std::size_t>(state)]);
    if (!marks.empty()) text += ", " + marks;
    return text;
}
