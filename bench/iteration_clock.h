#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

// A stop watch for the iterations of one benchmark case.
class IterationClock {
public:
    IterationClock() : start_(std::chrono::steady_clock::now()) {}

    double SecondsPerIteration(const benchmark::State& state) const {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
        return elapsed.count() / static_cast<double>(state.iterations());
    }

private:
    std::chrono::steady_clock::time_point start_;
};
