#include "spoken_step.h"

#include "both_texts.h"
#include "step_texts.h"
#include "stepper.h"

namespace {

std::string Ready(const Stepper& stepper) {
    std::string text = "Bereit. Gesucht wird " + GermanInteger(stepper.Searched()) + " unter " +
                       GermanInteger(stepper.Size()) + " Positionen";
    if (stepper.Algorithm() == SearchAlgorithm::Binary) {
        text += ", Links ist 0, Rechts ist " + GermanInteger(stepper.Size() - 1);
    }
    return text + ".";
}

std::string Comparison(const Stepper& stepper, const Step& step) {
    const std::string searched = GermanInteger(stepper.Searched());
    std::string text = "Vergleich " + GermanInteger(stepper.Taken()) + ". Position " +
                       GermanInteger(step.position) + " hat den Wert " + GermanInteger(step.value);
    if (stepper.Algorithm() == SearchAlgorithm::Linear)
        return text + ", gesucht ist " + searched + ".";
    const std::string from = " von Position " + GermanInteger(step.position) + ".";
    if (step.outcome == Outcome::Smaller)
        return text + ", kleiner als " + searched + ", also weiter rechts" + from;
    return text + ", größer als " + searched + ", also weiter links" + from;
}

std::string NotFound(const Stepper& stepper, const Step& step) {
    if (stepper.Algorithm() == SearchAlgorithm::Linear)
        return "Alle " + GermanInteger(stepper.Size()) + " Positionen verglichen. NEIN.";
    return "Kein Bereich mehr offen, Links ist " + GermanInteger(step.open.left) + ", Rechts ist " +
           GermanInteger(step.open.right) + ", nach " + ComparisonsText(stepper.Taken()) +
           ". NEIN.";
}

std::string Where(const Stepper& stepper) {
    const auto step = stepper.Current();
    if (!step) return Ready(stepper);
    if (stepper.Found()) {
        return "Gefunden an Position " + GermanInteger(step->position) + " nach " +
               ComparisonsText(stepper.Taken()) + ". JA.";
    }
    if (stepper.Finished()) return NotFound(stepper, *step);
    return Comparison(stepper, *step);
}

std::string WhereBack(const Stepper& stepper) {
    if (!stepper.Current()) {
        return "Zurück zum Anfang. " + Where(stepper);
    }
    return "Zurück zu " + Where(stepper);
}

}  // namespace

StepTelling TellingFor(StepPace pace, int perSecond, bool answered) {
    if (pace != StepPace::Played || answered) {
        return StepTelling::Whole;
    }
    return perSecond <= kMostToldPerSecond ? StepTelling::Short : StepTelling::Silent;
}

std::string SpokenSentence(const Stepper& stepper, StepPace pace) {
    return pace == StepPace::Back ? WhereBack(stepper) : Where(stepper);
}

std::string ShortSentence(const Stepper& stepper) {
    const auto step = stepper.Current();
    if (!step || stepper.Finished()) return Where(stepper);
    return "Position " + GermanInteger(step->position) + ", Wert " + GermanInteger(step->value) +
           ".";
}

std::string ToldSentence(const Stepper& stepper, StepPace pace, StepTelling telling) {
    switch (telling) {
        case StepTelling::Whole:
            return SpokenSentence(stepper, pace);
        case StepTelling::Short:
            return ShortSentence(stepper);
        case StepTelling::Silent:
            break;
    }
    return {};
}

std::string ToldSentenceOfBoth(const Stepper& linear, const Stepper& binary, StepPace pace,
                               StepTelling telling) {
    if (telling == StepTelling::Silent) return {};
    std::string told;
    for (const Stepper* stepper : {&linear, &binary}) {
        told += std::string(AlgorithmName(stepper->Algorithm())) + ". " +
                ToldSentence(*stepper, pace, telling) + " ";
    }
    if (linear.Finished() && binary.Finished()) {
        told += "Lineare gegen binäre Suche, " + VersusText(linear.Taken(), binary.Taken()) +
                " Vergleiche.";
    } else {
        told.pop_back();
    }
    return told;
}
