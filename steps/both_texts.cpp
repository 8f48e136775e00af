#include "both_texts.h"

#include "step_texts.h"
#include "stepper.h"

namespace {

std::string Named(const Stepper& stepper) {
    return std::string(AlgorithmName(stepper.Algorithm())) + " \u2013 " + StatusSentence(stepper);
}

}  // namespace

std::string VersusText(std::int32_t linear, std::int32_t binary) {
    return GermanInteger(linear) + " gegen " + GermanInteger(binary);
}

std::string BothStatus(const Stepper& linear, const Stepper& binary) {
    std::string text = Named(linear) + "\n" + Named(binary);
    if (linear.Finished() && binary.Finished()) {
        text += "\nVergleiche, lineare gegen binäre Suche: " +
                VersusText(linear.Taken(), binary.Taken());
    }
    return text;
}
