#include "search_case.h"

namespace {

constexpr std::array<std::string_view, kCaseCount> kNames = {"bester Fall", "mittlerer Fall",
                                                             "schlechtester Fall"};
constexpr std::array<std::string_view, kCaseCount> kAdjectives = {"bester", "mittlerer",
                                                                  "schlechtester"};

}  // namespace

std::string_view CaseName(SearchCase c) { return kNames[CaseIndex(c)]; }

std::string_view CaseAdjective(SearchCase c) { return kAdjectives[CaseIndex(c)]; }
