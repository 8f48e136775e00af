#include "search_case.h"

namespace {

constexpr std::array<std::string_view, kCaseCount> kNames = {"bester Fall", "mittlerer Fall",
                                                             "schlechtester Fall"};

}  // namespace

std::string_view CaseName(SearchCase c) { return kNames[CaseIndex(c)]; }
