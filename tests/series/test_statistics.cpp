#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "statistics.h"

namespace {

struct StatisticsCase {
    std::string name;
    std::vector<std::int64_t> samples;
    std::int64_t minimum;
    double mean;
    double median;
    std::int64_t maximum;
};

void PrintTo(const StatisticsCase& c, std::ostream* out) { *out << c.name; }

class StatisticsTable : public testing::TestWithParam<StatisticsCase> {};

TEST_P(StatisticsTable, GivesMinimumMeanMedianAndMaximum) {
    const StatisticsCase& c = GetParam();
    EXPECT_EQ(Minimum(c.samples), c.minimum);
    EXPECT_DOUBLE_EQ(Mean(c.samples), c.mean);
    EXPECT_EQ(Maximum(c.samples), c.maximum);
    std::vector<std::int64_t> reordered = c.samples;
    EXPECT_DOUBLE_EQ(Median(reordered), c.median);
}

INSTANTIATE_TEST_SUITE_P(
    SmallCases, StatisticsTable,
    testing::Values(StatisticsCase{"one_sample", {5}, 5, 5.0, 5.0, 5},
                    StatisticsCase{"odd_count_unsorted", {3, 1, 2}, 1, 2.0, 2.0, 3},
                    StatisticsCase{"even_count_between_middles", {4, 1, 3, 2}, 1, 2.5, 2.5, 4},
                    StatisticsCase{"all_equal", {7, 7, 7, 7}, 7, 7.0, 7.0, 7},
                    StatisticsCase{"outlier_moves_mean_not_median", {1, 1, 100}, 1, 34.0, 1.0, 100},
                    StatisticsCase{"two_samples", {999'999, 10}, 10, 500'004.5, 500'004.5, 999'999},
                    StatisticsCase{
                        "median_of_six_descending", {60, 50, 40, 30, 20, 10}, 10, 35.0, 35.0, 60},
                    StatisticsCase{"large_values_sum_past_32_bits",
                                   {3'000'000'000, 3'000'000'000, 3'000'000'001},
                                   3'000'000'000,
                                   3'000'000'000.0 + 1.0 / 3,
                                   3'000'000'000.0,
                                   3'000'000'001}),
    [](const auto& info) { return info.param.name; });

}  // namespace
