#include "step_texts.h"

#include <array>

#include "stepper.h"

namespace {

constexpr std::string_view kMinus = "\u2212";

constexpr std::array<std::string_view, kPseudocodeLineCount> kLines = {
    "für Position von 0 bis N \u2212 1:", "wenn Feld[Position] = gesucht:",
    "antworte JA und halte an", "antworte NEIN"};
constexpr std::array<int, kPseudocodeLineCount> kDepths = {0, 1, 2, 0};
constexpr std::array<std::string_view, 4> kStateWords = {"nicht erreicht", "wird verglichen",
                                                         "verglichen", "gefunden"};

std::size_t LineIndex(PseudocodeLine line) { return static_cast<std::size_t>(line); }

std::string Comparisons(std::int32_t count) {
    return GermanInteger(count) + (count == 1 ? " Vergleich" : " Vergleichen");
}

}  // namespace

std::string GermanInteger(std::int32_t value) {
    const std::int64_t wide = value;
    if (wide >= 0) return std::to_string(wide);
    return std::string(kMinus) + std::to_string(-wide);
}

std::string StatusSentence(const Stepper& stepper) {
    const auto step = stepper.Current();
    if (!step) {
        return "Bereit: gesucht wird " + GermanInteger(stepper.Searched()) + " unter " +
               GermanInteger(stepper.Size()) + " Positionen.";
    }
    switch (step->line) {
        case PseudocodeLine::AnswerYes:
            return "Gefunden an Position " + GermanInteger(step->position) + " nach " +
                   Comparisons(stepper.Taken()) + ": JA";
        case PseudocodeLine::AnswerNo:
            return "Alle " + GermanInteger(stepper.Size()) + " Positionen verglichen: NEIN";
        case PseudocodeLine::Loop:
        case PseudocodeLine::Compare:
            break;
    }
    return "Vergleich " + GermanInteger(stepper.Taken()) + ": Feld[" +
           GermanInteger(step->position) + "] = " + GermanInteger(step->value) + " ist nicht " +
           GermanInteger(stepper.Searched()) + ".";
}

std::string CellDescription(std::int32_t position, std::int32_t value, CellState state) {
    return "Position " + GermanInteger(position) + ", Wert " + GermanInteger(value) + ", " +
           std::string(kStateWords[static_cast<std::size_t>(state)]);
}

std::string_view PseudocodeText(PseudocodeLine line) { return kLines[LineIndex(line)]; }

int PseudocodeDepth(PseudocodeLine line) { return kDepths[LineIndex(line)]; }
