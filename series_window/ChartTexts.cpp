#include "ChartTexts.h"

namespace {

// A search's name in a legend beside the other's: "linear", "binär".
std::string_view LegendName(SearchAlgorithm a) {
    return a == SearchAlgorithm::Binary ? "binär" : "linear";
}

}  // namespace

std::string LineName(const SeriesTable& measured, SearchAlgorithm a, std::string_view figure) {
    std::string name(figure);
    if (measured.Measured(SearchAlgorithm::Binary)) {
        name += " (";
        name += LegendName(a);
        name += ")";
    }
    return name;
}

std::string MeasuredName(const SeriesTable& measured, SearchAlgorithm a, SearchCase c) {
    return LineName(measured, a, CaseName(c));
}
