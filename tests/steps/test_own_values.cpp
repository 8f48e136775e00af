#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "own_values.h"

namespace {

struct OwnCase {
    const char* name;
    std::string text;
    std::vector<std::int32_t> values;
    std::string refusal;
};

void PrintTo(const OwnCase& c, std::ostream* out) { *out << c.name; }

class OwnValuesTable : public testing::TestWithParam<OwnCase> {};

TEST_P(OwnValuesTable, ReadsTheValuesOrNamesTheFirstBadEntry) {
    const OwnValues read = ReadOwnValues(GetParam().text);
    EXPECT_EQ(read.values, GetParam().values);
    EXPECT_EQ(read.refusal, GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OwnValuesTable,
    testing::Values(
        OwnCase{"commas", "3, 8, 3, 9", {3, 8, 3, 9}, ""},
        OwnCase{"semicolons_and_spaces", " 3;8  3 ;9 ", {3, 8, 3, 9}, ""},
        OwnCase{"tabs_and_lines", "1\t2\n3", {1, 2, 3}, ""}, OwnCase{"one", "42", {42}, ""},
        OwnCase{"signs", "-5, +6, \u22127", {-5, 6, -7}, ""},
        OwnCase{"integer_ends", "-2147483648 2147483647", {INT32_MIN, INT32_MAX}, ""},
        OwnCase{"empty",
                " , ;",
                {},
                "Bitte mindestens eine Zahl eingeben, getrennt durch Kommas, Semikolons oder "
                "Leerzeichen."},
        OwnCase{"letters", "3, 8, x7, 9", {}, "Eintrag 3, \u201Ex7\u201C, ist keine ganze Zahl."},
        // A comma separates: "8,5" are two values; a point makes no integer.
        OwnCase{"decimal_comma", "3, 8,5", {3, 8, 5}, ""},
        OwnCase{"decimal_point", "3, 8.5", {}, "Eintrag 2, \u201E8.5\u201C, ist keine ganze Zahl."},
        OwnCase{"too_large",
                "1 2147483648",
                {},
                "Eintrag 2, \u201E2147483648\u201C, liegt nicht zwischen \u22122147483648 und "
                "2147483647."},
        OwnCase{"too_small",
                "-2147483649",
                {},
                "Eintrag 1, \u201E-2147483649\u201C, liegt nicht zwischen \u22122147483648 und "
                "2147483647."},
        OwnCase{"sign_alone", "4 - 5", {}, "Eintrag 2, \u201E-\u201C, ist keine ganze Zahl."},
        OwnCase{"double_sign", "--5", {}, "Eintrag 1, \u201E--5\u201C, ist keine ganze Zahl."}),
    [](const auto& info) { return std::string(info.param.name); });

// Up to 1000 values; the 1001st is named as one too many.
TEST(OwnValues, TakeAThousandAndNoMore) {
    std::string text;
    for (int k = 0; k < 1000; ++k) text += std::to_string(k) + ",";
    EXPECT_EQ(ReadOwnValues(text).values.size(), 1000u);
    text += "77";
    const OwnValues read = ReadOwnValues(text);
    EXPECT_TRUE(read.values.empty());
    EXPECT_EQ(read.refusal,
              "Höchstens 1000 Zahlen: Eintrag 1001, \u201E77\u201C, ist eine zu viel.");
}

}  // namespace
