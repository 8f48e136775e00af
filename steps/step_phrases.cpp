#include "step_phrases.h"

#include "step_texts.h"
#include "stepper.h"

std::string ReadyPhrase(const Stepper& stepper, std::string_view opening, std::string_view is) {
    std::string text = std::string(opening) + GermanInteger(stepper.Searched()) + " unter " +
                       GermanInteger(stepper.Size()) + " Positionen";
    if (stepper.Algorithm() == SearchAlgorithm::Binary) {
        text += ", " + RangePhrase({0, stepper.Size() - 1}, is);
    }
    return text + ".";
}

std::string RangePhrase(const Range& range, std::string_view is) {
    return "Links" + std::string(is) + GermanInteger(range.left) + ", Rechts" + std::string(is) +
           GermanInteger(range.right);
}

std::string FoundPhrase(const Stepper& stepper, const Step& step) {
    return "Gefunden an Position " + GermanInteger(step.position) + " nach " +
           ComparisonsText(stepper.Taken());
}

std::string AllComparedPhrase(const Stepper& stepper) {
    return "Alle " + GermanInteger(stepper.Size()) + " Positionen verglichen";
}

std::string DirectionPhrase(const Stepper& stepper, const Step& step) {
    const std::string searched = GermanInteger(stepper.Searched());
    const std::string from = " von Position " + GermanInteger(step.position) + ".";
    if (step.outcome == Outcome::Smaller)
        return "kleiner als " + searched + ", also weiter rechts" + from;
    return "größer als " + searched + ", also weiter links" + from;
}

std::string PositionAndValue(std::int32_t position, std::int32_t value) {
    return "Position " + GermanInteger(position) + ", Wert " + GermanInteger(value);
}
