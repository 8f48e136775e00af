#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "errors.h"
#include "parse_integer.h"

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

std::string RefusalMessage(const std::string& text) {
    return "'" + text + "' ist kein gültiger Integerwert";
}

struct AcceptedCase {
    std::string text;
    std::int32_t value;
};

void PrintTo(const AcceptedCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" -> " << c.value;
}

class ParseIntegerAccepts : public testing::TestWithParam<AcceptedCase> {};

TEST_P(ParseIntegerAccepts, GivesTheValue) {
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Decimal, ParseIntegerAccepts,
    testing::Values(AcceptedCase{"0", 0}, AcceptedCase{"-0", 0}, AcceptedCase{"+0", 0},
                    AcceptedCase{"5", 5}, AcceptedCase{"+5", 5}, AcceptedCase{"-5", -5},
                    AcceptedCase{"1000", 1000}, AcceptedCase{"999999", 999'999},
                    AcceptedCase{" 42", 42}, AcceptedCase{"    -42", -42},
                    AcceptedCase{"  +42", 42}, AcceptedCase{"007", 7}, AcceptedCase{"-007", -7},
                    AcceptedCase{"00000000000000000000012", 12}, AcceptedCase{"2147483647", kMax},
                    AcceptedCase{"+2147483647", kMax}, AcceptedCase{"-2147483648", kMin},
                    AcceptedCase{"02147483647", kMax}, AcceptedCase{"-0002147483648", kMin},
                    AcceptedCase{"2147483646", kMax - 1}, AcceptedCase{"-2147483647", kMin + 1}));

INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, ParseIntegerAccepts,
    testing::Values(AcceptedCase{"$FF", 255}, AcceptedCase{"$ff", 255}, AcceptedCase{"xFf", 255},
                    AcceptedCase{"XfF", 255}, AcceptedCase{"0x1A", 26}, AcceptedCase{"0X1a", 26},
                    AcceptedCase{"0xabcdef", 0xABCDEF}, AcceptedCase{"0XABCDEF", 0xABCDEF},
                    AcceptedCase{"$0", 0}, AcceptedCase{"0x0", 0}, AcceptedCase{"x9", 9},
                    AcceptedCase{"  $10", 16}, AcceptedCase{"$12345678", 0x12345678},
                    AcceptedCase{"$7FFFFFFF", kMax}, AcceptedCase{"$80000000", kMin},
                    AcceptedCase{"$FFFFFFFF", -1}, AcceptedCase{"0xffffffff", -1},
                    AcceptedCase{"$000000001", 1}, AcceptedCase{"0x00000000FFFFFFFF", -1},
                    AcceptedCase{"X0000000000000", 0}));

class ParseIntegerRefuses : public testing::TestWithParam<std::string> {};

TEST_P(ParseIntegerRefuses, WithTheWholeTextInTheMessage) {
    const std::string& text = GetParam();
    try {
        const std::int32_t value = ParseInteger(text);
        ADD_FAILURE() << "accepted as " << value;
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()), RefusalMessage(text));
        const std::string message = error.what();
        ASSERT_TRUE(error.quoted().has_value());
        EXPECT_EQ(message.substr(error.quoted()->offset, error.quoted()->length), text);
    }
}

INSTANTIATE_TEST_SUITE_P(EmptyAndBlanks, ParseIntegerRefuses,
                         testing::Values("", " ", "     ", "\t", "\t5", " \t5", "5 ", "5\t", " 5 ",
                                         "5\n", "\n5"));

INSTANTIATE_TEST_SUITE_P(Signs, ParseIntegerRefuses,
                         testing::Values("+", "-", "  -", "--5", "+-5", "-+5", "++5", "- 5", "5-",
                                         "5+", "+ 5"));

INSTANTIATE_TEST_SUITE_P(OutOfRange, ParseIntegerRefuses,
                         testing::Values("2147483648", "+2147483648", "-2147483649", "4294967295",
                                         "4294967296", "99999999999", "-99999999999",
                                         "00000000002147483648", "-2147483648000"));

INSTANTIATE_TEST_SUITE_P(HexadecimalForms, ParseIntegerRefuses,
                         testing::Values("$", "x", "X", "0x", "0X", " $", "  0x", "$100000000",
                                         "0x123456789", "$FFFFFFFFF", "-$10", "+$10", "-0x10",
                                         "+x1", "- $1", "$G", "0xg", "$FF ", "$ FF", "$-1", "0x-1",
                                         "$+1", "00x10", "$0x10", "x0x1", "$$1", "0b101", "FF",
                                         "FFh", "#FF", "0xx1"));

INSTANTIATE_TEST_SUITE_P(OtherText, ParseIntegerRefuses,
                         testing::Values("1.0", "1,000", "1 000", "1e3", "1_000", "12a", "a12", "'",
                                         "\xd9\xa3", "%s", "%d", "1%d", "%s%d%s", "'%s'"));

// The whole text counts, not only the part before a NUL character.
TEST(ParseInteger, RefusesATextWithANulCharacter) {
    EXPECT_THROW(ParseInteger(std::string("1\0", 2)), EConvertError);
    EXPECT_THROW(ParseInteger(std::string("\0"
                                          "1",
                                          2)),
                 EConvertError);
}

TEST(ParseInteger, RefusalIsAnExceptionOfTheProgram) {
    EXPECT_THROW(ParseInteger("zwölf"), Exception);
}

}  // namespace
