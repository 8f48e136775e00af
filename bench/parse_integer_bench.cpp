// ParseInteger on texts of 1,000 to 1,000,000 characters, each against a bare
// pass over the same text (std::count), in the same process, so that the
// ratio between the two shows whether the parse stays linear: it keeps the
// same ratio at every length. Three kinds of text: blanks before one digit,
// leading zeros before one digit (both accepted), and "ab " repeated
// (refused, its message quoting the whole text).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "errors.h"
#include "parse_integer.h"

namespace {

enum class Text { Blanks, Zeros, Words };

std::string TextOf(Text kind, std::size_t length) {
    switch (kind) {
        case Text::Blanks:
            return std::string(length - 1, ' ') + "7";
        case Text::Zeros:
            return std::string(length - 1, '0') + "7";
        case Text::Words:
            break;
    }
    std::string words;
    while (words.size() < length) words += "ab ";
    words.resize(length);
    return words;
}

template <Text kind>
void ParseLongText(benchmark::State& state) {
    const std::string text = TextOf(kind, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(ParseInteger(text));
        } catch (const EConvertError& refusal) {
            benchmark::DoNotOptimize(refusal.what());
        }
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

template <Text kind>
void CountOverLongText(benchmark::State& state) {
    const std::string text = TextOf(kind, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::count(text.begin(), text.end(), ' '));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void Lengths(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(10)->Range(1'000, 1'000'000)->Complexity(benchmark::oN);
}

BENCHMARK(ParseLongText<Text::Blanks>)->Apply(Lengths);
BENCHMARK(CountOverLongText<Text::Blanks>)->Apply(Lengths);
BENCHMARK(ParseLongText<Text::Zeros>)->Apply(Lengths);
BENCHMARK(CountOverLongText<Text::Zeros>)->Apply(Lengths);
BENCHMARK(ParseLongText<Text::Words>)->Apply(Lengths);
BENCHMARK(CountOverLongText<Text::Words>)->Apply(Lengths);

}  // namespace
