#include "spoken_step.h"

#include "both_texts.h"
#include "step_phrases.h"
#include "step_texts.h"
#include "stepper.h"

namespace {

std::string Comparison(const Stepper& stepper, const Step& step) {
    const std::string text = "Vergleich " + GermanInteger(stepper.Taken()) + ". Position " +
                             GermanInteger(step.position) + " hat den Wert " +
                             GermanInteger(step.value);
    if (stepper.Algorithm() == SearchAlgorithm::Linear)
        return text + ", gesucht ist " + GermanInteger(stepper.Searched()) + ".";
    return text + ", " + DirectionPhrase(stepper, step);
}

std::string NotFound(const Stepper& stepper, const Step& step) {
    if (stepper.Algorithm() == SearchAlgorithm::Linear)
        return AllComparedPhrase(stepper) + ". NEIN.";
    return std::string(kNoRangeLeft) + ", " + RangePhrase(step.open, " ist ") + ", nach " +
           ComparisonsText(stepper.Taken()) + ". NEIN.";
}

std::string Where(const Stepper& stepper) {
    const auto step = stepper.Current();
    if (!step) return ReadyPhrase(stepper, "Bereit. Gesucht wird ", " ist ");
    if (stepper.Found()) return FoundPhrase(stepper, *step) + ". JA.";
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
    return PositionAndValue(step->position, step->value) + ".";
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
