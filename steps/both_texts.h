#pragma once

#include <cstdint>
#include <string>

class Stepper;

// The texts of both searches stepping side by side, in UTF-8.

// The two counts, the lesson's climax: "1000 gegen 10".
std::string VersusText(std::int32_t linear, std::int32_t binary);

// The status line of both: each search's sentence after its name, and once
// both have answered the counts side by side:
// "Lineare Suche – Vergleich 3: …\nBinäre Suche – …".
std::string BothStatus(const Stepper& linear, const Stepper& binary);
