#include "comparison_slope.h"

#include <algorithm>
#include <vector>

namespace {

struct Point {
    double n;
    double nanoseconds;
};

std::optional<double> LeastSquaresSlope(const std::vector<Point>& points) {
    if (points.size() < 2) return std::nullopt;
    double meanN = 0;
    double meanTime = 0;
    for (const Point& p : points) {
        meanN += p.n;
        meanTime += p.nanoseconds;
    }
    meanN /= static_cast<double>(points.size());
    meanTime /= static_cast<double>(points.size());
    double covariance = 0;
    double variance = 0;
    for (const Point& p : points) {
        covariance += (p.n - meanN) * (p.nanoseconds - meanTime);
        variance += (p.n - meanN) * (p.n - meanN);
    }
    return covariance / variance;
}

}  // namespace

std::optional<double> NanosecondsPerComparison(const SeriesTable& table) {
    constexpr SearchAlgorithm kLinear = SearchAlgorithm::Linear;
    if (!table.Measured(kLinear) || !table.Measured(SearchCase::Worst)) return std::nullopt;
    std::vector<Point> all;
    for (const SeriesRow& row : table.rows)
        all.push_back({static_cast<double>(row.dimension),
                       row.Of(kLinear, SearchCase::Worst).medianMicroseconds * 1000});
    std::vector<Point> large;
    std::copy_if(all.begin(), all.end(), std::back_inserter(large),
                 [](const Point& p) { return p.n >= kSlopeFromDimension; });
    return LeastSquaresSlope(large.size() >= 2 ? large : all);
}
