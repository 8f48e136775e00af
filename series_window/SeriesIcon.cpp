#include "SeriesIcon.h"

#include <array>

#include "BlockIcon.h"
#include "CaseStyle.h"

namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBest = kCaseRgb[CaseIndex(SearchCase::Best)];
constexpr QRgb kAverage = kCaseRgb[CaseIndex(SearchCase::Average)];
constexpr QRgb kWorst = kCaseRgb[CaseIndex(SearchCase::Worst)];

// In drawing order: the frame, the paper, the axes, then the points of the
// best, the average and the worst case.
constexpr std::array<IconBlock, 16> kBlocks = {{
    {1, 1, 30, 30, kBlack},
    {2, 2, 28, 28, kWhite},
    {5, 5, 1, 22, kBlack},
    {5, 26, 23, 1, kBlack},
    {8, 23, 2, 2, kBest},
    {13, 23, 2, 2, kBest},
    {18, 23, 2, 2, kBest},
    {23, 23, 2, 2, kBest},
    {8, 20, 2, 2, kAverage},
    {13, 18, 2, 2, kAverage},
    {18, 16, 2, 2, kAverage},
    {23, 14, 2, 2, kAverage},
    {8, 17, 2, 2, kWorst},
    {13, 13, 2, 2, kWorst},
    {18, 9, 2, 2, kWorst},
    {23, 5, 2, 2, kWorst},
}};

}  // namespace

QImage SeriesIcon() { return BlockIcon(kBlocks); }
