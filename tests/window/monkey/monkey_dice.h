#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

// The one source of chance of a monkey run: the events draw from it and so
// do the lines that the checks sample, in the order in which the run asks,
// so a seed always gives the same run.
class MonkeyDice {
public:
    explicit MonkeyDice(std::uint32_t seed) : random_(seed) {}

    // A whole number in low..high, both included.
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    // One of count things, by its index.
    int Pick(std::size_t count) { return Uniform(0, static_cast<int>(count) - 1); }

    bool Chance(int percent) { return Uniform(0, 99) < percent; }

private:
    std::mt19937 random_;
};
