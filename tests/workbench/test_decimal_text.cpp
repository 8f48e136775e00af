#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <locale>
#include <string>

#include "decimal_text.h"

namespace {

struct DecimalCase {
    std::int32_t value;
    std::string text;
};

class DecimalTextTable : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTextTable, ShowsDigitsWithoutLeadingZerosAndOnlyAMinusSign) {
    EXPECT_EQ(DecimalText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DecimalTextTable,
    testing::Values(DecimalCase{0, "0"}, DecimalCase{7, "7"}, DecimalCase{-7, "-7"},
                    DecimalCase{10, "10"}, DecimalCase{-10, "-10"}, DecimalCase{1000, "1000"},
                    DecimalCase{999'999, "999999"}, DecimalCase{-8'999'991, "-8999991"},
                    DecimalCase{1'000'000'000, "1000000000"},
                    DecimalCase{std::numeric_limits<std::int32_t>::max(), "2147483647"},
                    DecimalCase{std::numeric_limits<std::int32_t>::min(), "-2147483648"}));

// A locale that groups thousands with a dot, as a German user's might.
class GroupingPunctuation : public std::numpunct<char> {
protected:
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class LocaleGuard {
public:
    explicit LocaleGuard(const std::locale& locale) : previous_(std::locale::global(locale)) {}
    ~LocaleGuard() { std::locale::global(previous_); }

private:
    std::locale previous_;
};

TEST(DecimalText, IgnoresTheGlobalLocale) {
    const LocaleGuard guard(std::locale(std::locale::classic(), new GroupingPunctuation));
    EXPECT_EQ(DecimalText(1'234'567), "1234567");
    EXPECT_EQ(DecimalText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

}  // namespace
