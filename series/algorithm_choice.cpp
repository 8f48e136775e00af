#include "algorithm_choice.h"

namespace {

// The fill's name in German quotation marks: „Aufsteigend“.
std::string Quoted(FillKind fill) {
    std::string text = "„";
    text.append(FillName(fill));
    text.append("“");
    return text;
}

}  // namespace

std::string_view AlgorithmChoiceName(AlgorithmChoice choice) {
    switch (choice) {
        case AlgorithmChoice::Linear:
            return AlgorithmName(SearchAlgorithm::Linear);
        case AlgorithmChoice::Binary:
            return AlgorithmName(SearchAlgorithm::Binary);
        case AlgorithmChoice::Both:
            break;
    }
    return "Beide";
}

std::array<bool, kAlgorithmCount> ChosenAlgorithms(AlgorithmChoice choice) {
    return {choice != AlgorithmChoice::Binary, choice != AlgorithmChoice::Linear};
}

FillKind FillFor(SearchAlgorithm a, FillKind chosen) {
    return NeedsAscendingArray(a) ? FillKind::Ascending : chosen;
}

std::optional<std::string> FillNote(AlgorithmChoice choice, FillKind chosen) {
    const FillKind binary = FillFor(SearchAlgorithm::Binary, chosen);
    if (choice == AlgorithmChoice::Linear || binary == chosen) return std::nullopt;
    std::string note(AscendingNeed());
    note += " Gemessen wird sie darum auf der Füllung " + Quoted(binary);
    if (choice == AlgorithmChoice::Both) note += ", die lineare Suche auf " + Quoted(chosen);
    return note + ".";
}
