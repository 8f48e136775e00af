#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "probe.h"

class Stepper;
struct Step;

// The parts of a step's sentence that the status line (step_texts.h) and
// the voice (spoken_step.h) say alike, in UTF-8. Where the eye reads an
// equals sign the ear hears "ist": is is " = " or " ist ".

// "Bereit: gesucht wird 17 unter 20 Positionen, Links = 0, Rechts = 19.",
// after the opening given ("Bereit: gesucht wird " or "Bereit. Gesucht
// wird "); the range only for the binary search.
std::string ReadyPhrase(const Stepper& stepper, std::string_view opening, std::string_view is);

// "Links = 8, Rechts = 7".
std::string RangePhrase(const Range& range, std::string_view is);

// "Kein Bereich mehr offen", the binary search's answer NEIN.
inline constexpr std::string_view kNoRangeLeft = "Kein Bereich mehr offen";

// "Gefunden an Position 41 nach 42 Vergleichen".
std::string FoundPhrase(const Stepper& stepper, const Step& step);

// "Alle 20 Positionen verglichen", the linear search's answer NEIN.
std::string AllComparedPhrase(const Stepper& stepper);

// "kleiner als 20, also weiter rechts von Position 7.", where a binary
// probe goes on.
std::string DirectionPhrase(const Stepper& stepper, const Step& step);

// "Position 2, Wert 17".
std::string PositionAndValue(std::int32_t position, std::int32_t value);
