#include "searches_texts.h"

#include "both_texts.h"
#include "explanations.h"
#include "searches_together.h"
#include "step_texts.h"

std::string StatusOf(const SearchesTogether& searches) {
    if (searches.Blocked()) return UnsortedExplanation();
    const std::vector<Stepper>& all = searches.All();
    return all.size() == 2 ? BothStatus(all[0], all[1]) : StatusSentence(all[0]);
}

std::string ToldOf(const SearchesTogether& searches, StepPace pace, int perSecond) {
    if (searches.Blocked()) return UnsortedExplanation();
    const std::vector<Stepper>& all = searches.All();
    const StepTelling telling = TellingFor(pace, perSecond, searches.Finished());
    return all.size() == 2 ? ToldSentenceOfBoth(all[0], all[1], pace, telling)
                           : ToldSentence(all[0], pace, telling);
}

std::string ChosenExplanation(const std::vector<SearchAlgorithm>& algorithms,
                              std::optional<SearchCase> chosenCase, bool notHeldChosen,
                              std::int32_t n) {
    std::string text;
    const auto add = [&text](const std::string& paragraph) {
        if (!text.empty()) text += "\n\n";
        text += paragraph;
    };
    for (const SearchAlgorithm a : algorithms) {
        add(AlgorithmExplanation(a));
        if (chosenCase) add(CaseExplanation(a, *chosenCase, n));
        if (notHeldChosen) add(NotHeldExplanation(a, n));
    }
    return text;
}
