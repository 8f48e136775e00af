#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "workbench.h"

// A fill that a test runs its series on, with the value of "Gleiche
// Elemente", named for the test's name.
struct FillCase {
    std::string name;
    FillKind fill;
    std::int32_t sameValue;
};

inline void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }
