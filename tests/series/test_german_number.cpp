#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "german_number.h"

namespace {

struct NumberCase {
    double value;
    int decimals;
    std::string text;
};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << std::hexfloat << c.value << " with " << c.decimals << " decimals";
}

class GermanNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(GermanNumbers, RoundTheValueAsStoredToTheNearestTextTiesToEven) {
    EXPECT_EQ(GermanNumber(GetParam().value, GetParam().decimals), GetParam().text);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// The value as stored decides: 2.675 is stored as 2.67499999…, 0.0005 as
// 0.000500000…01; 0.125 and 2.5 are stored exactly, halfway, and go to the
// even neighbour.
INSTANTIATE_TEST_SUITE_P(
    Chosen, GermanNumbers,
    testing::Values(NumberCase{0, 0, "0"}, NumberCase{0, 2, "0,00"}, NumberCase{-0.0, 2, "-0,00"},
                    NumberCase{1234.5, 2, "1234,50"}, NumberCase{-1234.5, 1, "-1234,5"},
                    NumberCase{0.125, 2, "0,12"}, NumberCase{0.375, 2, "0,38"},
                    NumberCase{2.5, 0, "2"}, NumberCase{3.5, 0, "4"}, NumberCase{-2.5, 0, "-2"},
                    NumberCase{-0.5, 0, "-0"}, NumberCase{0.5, 0, "0"}, NumberCase{1.5, 0, "2"},
                    NumberCase{0.1, 3, "0,100"}, NumberCase{0.0005, 3, "0,001"},
                    NumberCase{0.0015, 3, "0,002"}, NumberCase{1.0005, 3, "1,000"},
                    NumberCase{2.675, 2, "2,67"}, NumberCase{999'999, 0, "999999"},
                    NumberCase{500'000.5, 2, "500000,50"}, NumberCase{-0.0001, 3, "-0,000"},
                    NumberCase{1e20, 0, "100000000000000000000"}, NumberCase{1e-10, 3, "0,000"},
                    NumberCase{123.456789, 3, "123,457"}, NumberCase{22.45, 2, "22,45"},
                    NumberCase{4.507, 3, "4,507"}, NumberCase{12.25, 1, "12,2"},
                    NumberCase{12.35, 1, "12,3"}, NumberCase{0.05, 1, "0,1"},
                    NumberCase{0.15, 1, "0,1"}, NumberCase{0.25, 1, "0,2"},
                    NumberCase{0.35, 1, "0,3"}, NumberCase{0.45, 1, "0,5"},
                    NumberCase{9.995, 2, "9,99"}, NumberCase{9.9951, 2, "10,00"},
                    NumberCase{99.9999, 3, "100,000"}, NumberCase{1e16, 2, "10000000000000000,00"},
                    NumberCase{123'456'789'012'345'678.0, 0, "123456789012345680"},
                    NumberCase{5e-324, 3, "0,000"}, NumberCase{0.2307, 3, "0,231"},
                    NumberCase{0.03, 3, "0,030"}, NumberCase{7.7, 2, "7,70"},
                    NumberCase{1e49, 0, "9999999999999999464902769475481793196872414789632"},
                    NumberCase{kInfinity, 2, "inf"}, NumberCase{-kInfinity, 2, "-inf"},
                    NumberCase{kNan, 2, "nan"}, NumberCase{-kNan, 2, "-nan"}));

struct StoredText {
    std::uint64_t bits;
    int decimals;
    const char* text;
};

constexpr StoredText kStoredTexts[] = {
#include "german_number_texts.inc"
};

TEST(GermanNumberTexts, AreTheTextsOfTheLibrarysFixedPointConversion) {
    for (const StoredText& c : kStoredTexts) {
        const auto value = std::bit_cast<double>(c.bits);
        EXPECT_EQ(GermanNumber(value, c.decimals), c.text)
            << std::hexfloat << value << " with " << c.decimals << " decimals";
    }
}

}  // namespace
