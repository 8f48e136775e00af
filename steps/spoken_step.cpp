#include "spoken_step.h"

#include "step_texts.h"
#include "stepper.h"

namespace {

std::string Comparisons(std::int32_t count) {
    return GermanInteger(count) + (count == 1 ? " Vergleich" : " Vergleichen");
}

std::string Comparison(const Stepper& stepper, const Step& step) {
    return "Position " + GermanInteger(step.position) + " hat den Wert " +
           GermanInteger(step.value) + ", gesucht ist " + GermanInteger(stepper.Searched()) + ".";
}

std::string Where(const Stepper& stepper) {
    const auto step = stepper.Current();
    if (!step) {
        return "Bereit. Gesucht wird " + GermanInteger(stepper.Searched()) + " unter " +
               GermanInteger(stepper.Size()) + " Positionen.";
    }
    switch (step->line) {
        case PseudocodeLine::AnswerYes:
            return "Gefunden an Position " + GermanInteger(step->position) + " nach " +
                   Comparisons(stepper.Taken()) + ". JA.";
        case PseudocodeLine::AnswerNo:
            return "Alle " + GermanInteger(stepper.Size()) + " Positionen verglichen. NEIN.";
        case PseudocodeLine::Loop:
        case PseudocodeLine::Compare:
            break;
    }
    return "Vergleich " + GermanInteger(stepper.Taken()) + ". " + Comparison(stepper, *step);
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
    if (!step || step->line == PseudocodeLine::AnswerYes ||
        step->line == PseudocodeLine::AnswerNo) {
        return Where(stepper);
    }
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
