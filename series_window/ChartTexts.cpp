#include "ChartTexts.h"

std::string LineName(const SeriesTable& measured, SearchAlgorithm a, std::string_view figure) {
    std::string name;
    if (measured.Measured(SearchAlgorithm::Binary)) {
        name = AlgorithmName(a);
        name += ", ";
    }
    name += figure;
    return name;
}

std::string MeasuredName(const SeriesTable& measured, SearchAlgorithm a, SearchCase c) {
    return LineName(measured, a, CaseName(c));
}
