#pragma once

#include <cstdint>

// The one pseudo-random generator of the run: a linear congruential
// generator whose whole state is RandomSeed.
extern std::uint32_t RandomSeed;

// Seeds the generator with the milliseconds since midnight UTC.
void SeedFromClock();

// Advances a generator state by one step and maps the new state into 0..k-1.
// k is at least 1.
inline std::int32_t NextBelow(std::uint32_t& seed, std::int32_t k) {
    seed = seed * 134'775'813u + 1u;
    const std::uint64_t product = std::uint64_t{static_cast<std::uint32_t>(k)} * seed;
    return static_cast<std::int32_t>(product >> 32);
}

// The next draw of the program's generator, in 0..k-1.
inline std::int32_t RandomBelow(std::int32_t k) { return NextBelow(RandomSeed, k); }
