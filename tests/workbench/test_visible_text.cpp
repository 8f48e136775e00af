#include <gtest/gtest.h>

#include <string>

#include "visible_text.h"

namespace {

struct Case {
    const char* name;
    std::string text;
    std::string shown;
};

class VisibleTextTest : public testing::TestWithParam<Case> {};

TEST_P(VisibleTextTest, ShowsEveryCharacterWithoutActingOnIt) {
    EXPECT_EQ(VisibleText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, VisibleTextTest,
                         testing::Values(Case{"Plain", "12 ab", "12 ab"},
                                         Case{"Umlauts", "Füllwert ß", "Füllwert ß"},
                                         Case{"Nul",
                                              std::string("5\0"
                                                          "6",
                                                          3),
                                              "5\u24006"},
                                         Case{"Escape", "\x1b[2J", "\u241b[2J"},
                                         Case{"Newline", "a\nb", "a\u240ab"},
                                         Case{"Delete", "\x7f", "\u2421"},
                                         Case{"C1",
                                              "\xc2\x9b"
                                              "1",
                                              "\ufffd1"},
                                         Case{"LoneByte",
                                              "\x9b"
                                              "1",
                                              "\ufffd1"},
                                         Case{"CutSequence", "a\xe2\x82", "a\ufffd\ufffd"},
                                         Case{"Overlong", "\xc0\xaf", "\ufffd\ufffd"},
                                         Case{"Surrogate", "\xed\xa0\x80", "\ufffd\ufffd\ufffd"},
                                         Case{"FourBytes", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

struct Shortening {
    std::string text;
    std::size_t shown;
    std::string expected;
};

class ShortenedTextTest : public testing::TestWithParam<Shortening> {};

TEST_P(ShortenedTextTest, KeepsBothEndsAndSplitsNoCharacter) {
    EXPECT_EQ(VisibleText(GetParam().text, GetParam().shown), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ShortenedTextTest,
                         testing::Values(Shortening{"abcdef", 6, "abcdef"},
                                         Shortening{"abcdef", 4, "ab…ef"},
                                         Shortening{"abcdefg", 3, "ab…g"},
                                         Shortening{"äöüßäöü", 2, "ä…ü"},
                                         Shortening{"\x1b\x1b\x1b", 2, "\u241b…\u241b"}));

}  // namespace
