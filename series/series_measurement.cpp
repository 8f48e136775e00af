#include "series_measurement.h"

#include <algorithm>

#include "binary_search.h"
#include "case_numbers.h"
#include "clock_overhead.h"
#include "clock_resolution.h"
#include "expected_counts.h"
#include "silent_listing.h"
#include "statistics.h"
#include "step_dimensions.h"
#include "values_in_use.h"
#include "workbench.h"

namespace {

// How many positions of the exact average one piece goes through: the
// linear search's sum takes a step per position, the binary search's a
// search per position.
constexpr std::int64_t kAveragePart = 1 << 16;
constexpr std::int64_t kBinaryAveragePart = 1 << 13;
// How often the warm-up scans each case before the first timed scan.
constexpr int kWarmUpRuns = 3;

std::int64_t AveragePartOf(SearchAlgorithm a) {
    return a == SearchAlgorithm::Binary ? kBinaryAveragePart : kAveragePart;
}

// The number a case searches; the worst case's number not held is found
// once for a step, since finding it can read the whole array.
std::int32_t SearchedValue(SearchAlgorithm a, SearchCase c, std::uint32_t& positionSeed,
                           std::int32_t absent) {
    if (c == SearchCase::Worst) return absent;
    return CaseNumber(a, c, ValuesInUse(), positionSeed);
}

// The warm-up's number: the average case takes the middle position and
// leaves the drawn positions to the timed scans.
std::int32_t WarmUpValue(SearchAlgorithm a, SearchCase c, std::int32_t absent) {
    if (c != SearchCase::Average) {
        std::uint32_t unused = 0;
        return SearchedValue(a, c, unused, absent);
    }
    return TestArray[static_cast<std::size_t>(Dimension / 2)];
}

// The work a scan counts for: a linear scan goes over up to N positions, a
// binary one makes at most ⌊log₂ N⌋ + 1 probes.
double ScanWork(SearchAlgorithm a, std::int32_t n) {
    if (a == SearchAlgorithm::Binary)
        return ExpectedComparisons(SearchAlgorithm::Binary, SearchCase::Worst, n);
    return n;
}

std::uint32_t StartSeed(const SeriesSettings& settings) {
    if (settings.seed) return *settings.seed;
    SeedFromClock();
    return RandomSeed;
}

}  // namespace

SeriesMeasurement::SeriesMeasurement(const SeriesSettings& settings, SeriesObserver& observer,
                                     const ScanClock& clock)
    : settings_(settings),
      observer_(observer),
      clock_(clock),
      dimensions_(
          StepDimensions(settings.smallest, settings.largest, settings.steps, settings.spacing)),
      table_(MeasuredBy(settings)) {
    for (const SearchAlgorithm a : kAllAlgorithms) {
        if (table_.Measured(a)) algorithms_.push_back(a);
    }
    for (const SearchCase c : kAllCases) {
        if (!settings.cases[CaseIndex(c)]) continue;
        cases_.push_back(c);
        for (const SearchAlgorithm a : algorithms_) {
            CaseSamples& samples = samples_[AlgorithmIndex(a)][CaseIndex(c)];
            samples.comparisons.resize(static_cast<std::size_t>(settings.repetitions));
            samples.nanoseconds.resize(static_cast<std::size_t>(settings.repetitions));
        }
    }
    const double scansPerStep = static_cast<double>(cases_.size()) * settings.repetitions;
    for (const std::int32_t n : dimensions_) {
        for (std::size_t at = 0; at < algorithms_.size(); ++at)
            totalWork_ += (OwnFill(at) ? n : 0) + scansPerStep * ScanWork(algorithms_[at], n);
    }
    progress_.stepCount = static_cast<std::int32_t>(dimensions_.size());
    table_.stepCount = progress_.stepCount;
    table_.rows.reserve(dimensions_.size());
    if (settings.cases[CaseIndex(SearchCase::Average)])
        average_.Reserve(static_cast<std::size_t>(settings.largest));
}

PieceAhead SeriesMeasurement::Next() const {
    switch (phase_) {
        case Piece::Clock:
        case Piece::None:
            return {phase_, SearchCase::Best, 0};
        case Piece::AveragePart:
            return {phase_, SearchCase::Average,
                    std::min<std::int64_t>(AveragePartOf(CurrentAlgorithm()), StepDimension()),
                    CurrentAlgorithm()};
        case Piece::Scan:
            return {phase_, CurrentCase(),
                    static_cast<std::int64_t>(ScanWork(CurrentAlgorithm(), StepDimension())),
                    CurrentAlgorithm()};
        case Piece::Fill:
        case Piece::Survey:
        case Piece::WarmUp:
            break;
    }
    return {phase_, SearchCase::Best, StepDimension(), CurrentAlgorithm()};
}

void SeriesMeasurement::DoNext() {
    switch (phase_) {
        case Piece::Clock:
            MeasureClock();
            break;
        case Piece::Fill:
            Fill();
            break;
        case Piece::Survey:
            Survey();
            break;
        case Piece::AveragePart:
            AveragePart();
            break;
        case Piece::WarmUp:
            WarmUp();
            break;
        case Piece::Scan:
            Scan();
            break;
        case Piece::None:
            break;
    }
}

void SeriesMeasurement::Stop() {
    if (Ended()) return;
    table_.stopped = true;
    phase_ = Piece::None;
}

std::int32_t SeriesMeasurement::StepDimension() const { return dimensions_[step_]; }

SearchAlgorithm SeriesMeasurement::CurrentAlgorithm() const { return algorithms_[algorithmAt_]; }

SearchCase SeriesMeasurement::CurrentCase() const { return cases_[caseAt_]; }

bool SeriesMeasurement::OwnFill(std::size_t at) const {
    if (at == 0) return true;
    return FillFor(algorithms_[at], settings_.fill) != FillFor(algorithms_[at - 1], settings_.fill);
}

void SeriesMeasurement::MeasureClock() {
    const std::uint32_t seed = StartSeed(settings_);
    fillSeeds_.fill(seed);
    positionSeeds_[AlgorithmIndex(SearchAlgorithm::Linear)] = seed ^ 0x9E37'79B9u;
    positionSeeds_[AlgorithmIndex(SearchAlgorithm::Binary)] = seed ^ 0x85EB'CA6Bu;
    const std::int64_t resolution = ClockResolution(clock_);
    const std::int64_t overhead = ClockOverhead(clock_);
    table_.clockResolutionNanoseconds = resolution;
    table_.clockOverheadNanoseconds = overhead;
    timer_.emplace(clock_, overhead, resolution);
    phase_ = dimensions_.empty() ? Piece::None : Piece::Fill;
}

// Each search fills from its own draws: a series of both searches fills the
// linear search's array as one of the linear search alone does.
void SeriesMeasurement::Fill() {
    const SearchAlgorithm a = CurrentAlgorithm();
    Dimension = StepDimension();
    RandomSeed = fillSeeds_[AlgorithmIndex(a)];
    SilentListing listing;
    FillOfKind(FillFor(a, settings_.fill), listing, settings_.sameValue);
    fillSeeds_[AlgorithmIndex(a)] = RandomSeed;
    AddWork(Dimension);
    phase_ = Piece::Survey;
}

// The worst case's number and the start of the exact average: for the
// linear search one pass for the range, which gives both.
void SeriesMeasurement::Survey() {
    const bool average = settings_.cases[CaseIndex(SearchCase::Average)];
    if (CurrentAlgorithm() == SearchAlgorithm::Binary) {
        std::uint32_t unused = 0;
        absent_ = CaseNumber(SearchAlgorithm::Binary, SearchCase::Worst, ValuesInUse(), unused);
        if (average) binaryAverage_.Start(ValuesInUse());
    } else {
        const ValueRange range = RangeOf(ValuesInUse());
        absent_ = NumberNotHeld(ValuesInUse(), range);
        if (average) average_.Start(ValuesInUse(), range);
    }
    if (average) {
        phase_ = Piece::AveragePart;
        return;
    }
    AfterSurvey();
}

void SeriesMeasurement::AveragePart() {
    const SearchAlgorithm a = CurrentAlgorithm();
    const auto part = static_cast<std::size_t>(AveragePartOf(a));
    if (a == SearchAlgorithm::Binary) {
        if (!binaryAverage_.Advance(part)) return;
        exactAverages_[AlgorithmIndex(a)] = binaryAverage_.Result();
    } else {
        if (!average_.Advance(part)) return;
        exactAverages_[AlgorithmIndex(a)] = average_.Result();
    }
    AfterSurvey();
}

void SeriesMeasurement::AfterSurvey() {
    if (step_ == 0) {
        phase_ = Piece::WarmUp;
        return;
    }
    StartScans();
}

// The first scans of a process run slower than the rest, until the code
// and the clock are at hand: each search's are run, untimed, before its
// first timed scan.
void SeriesMeasurement::WarmUp() {
    const SearchAlgorithm a = CurrentAlgorithm();
    for (const SearchCase c : cases_) {
        const std::int32_t searched = WarmUpValue(a, c, absent_);
        for (int run = 0; run < kWarmUpRuns; ++run) {
            if (a == SearchAlgorithm::Binary) {
                BinaryCount(ValuesInUse(), searched);
            } else {
                ScanForPresence(searched);
            }
        }
    }
    StartScans();
}

void SeriesMeasurement::StartScans() {
    runs_[AlgorithmIndex(CurrentAlgorithm())].fill(1);
    repetition_ = 0;
    caseAt_ = 0;
    phase_ = Piece::Scan;
}

void SeriesMeasurement::Scan() {
    const SearchAlgorithm a = CurrentAlgorithm();
    const SearchCase c = CurrentCase();
    const std::int32_t n = StepDimension();
    const std::int32_t searched = SearchedValue(a, c, positionSeeds_[AlgorithmIndex(a)], absent_);
    std::int64_t& runs = runs_[AlgorithmIndex(a)][CaseIndex(c)];
    // The linear search's average case searches a new position each time, as
    // often near the end as near the start: the runs a short scan needed
    // would make a long one's section many times longer than it must be.
    if (a == SearchAlgorithm::Linear && c == SearchCase::Average) runs = 1;
    std::int32_t comparisons = 0;
    const std::int64_t nanoseconds = TimedScan(searched, runs, comparisons);
    CaseSamples& samples = samples_[AlgorithmIndex(a)][CaseIndex(c)];
    samples.comparisons[repetition_] = comparisons;
    samples.nanoseconds[repetition_] = nanoseconds;
    AddWork(ScanWork(a, n));
    observer_.Scanned({c, searched, comparisons, nanoseconds, runs, a}, progress_);
    AfterScan();
}

// The linear search's scan is the workbench's presence test's; the binary
// search's the search core's.
std::int64_t SeriesMeasurement::TimedScan(std::int32_t searched, std::int64_t& runs,
                                          std::int32_t& comparisons) {
    if (CurrentAlgorithm() == SearchAlgorithm::Binary) {
        const std::span<const std::int32_t> values = ValuesInUse();
        SearchCount count;
        const std::int64_t nanoseconds = timer_->NanosecondsPerRun(
            runs, [&count, values, searched] { count = BinaryCount(values, searched); });
        comparisons = count.comparisons;
        return nanoseconds;
    }
    PresenceResult result;
    const std::int64_t nanoseconds = timer_->NanosecondsPerRun(
        runs, [&result, searched] { result = ScanForPresence(searched); });
    comparisons = result.ComparisonCount;
    return nanoseconds;
}

void SeriesMeasurement::AfterScan() {
    if (++caseAt_ < cases_.size()) return;
    caseAt_ = 0;
    if (++repetition_ < static_cast<std::size_t>(settings_.repetitions)) return;
    if (algorithmAt_ + 1 < algorithms_.size()) {
        StartSearch(algorithmAt_ + 1);
        return;
    }
    table_.rows.push_back(Summarise(StepDimension()));
    ++progress_.stepsDone;
    observer_.StepMeasured(table_.rows.back(), progress_);
    algorithmAt_ = 0;
    phase_ = ++step_ < dimensions_.size() ? Piece::Fill : Piece::None;
}

// The next search at this step: on a fill of its own, or on the array the
// search before it was measured on.
void SeriesMeasurement::StartSearch(std::size_t algorithmAt) {
    algorithmAt_ = algorithmAt;
    phase_ = OwnFill(algorithmAt) ? Piece::Fill : Piece::Survey;
}

void SeriesMeasurement::AddWork(double work) {
    workDone_ += work;
    progress_.fractionDone = workDone_ / totalWork_;
}

SeriesRow SeriesMeasurement::Summarise(std::int32_t n) {
    SeriesRow row;
    row.dimension = n;
    row.exactAverages = exactAverages_;
    for (const SearchAlgorithm a : algorithms_) {
        for (const SearchCase c : cases_) {
            CaseSamples& s = samples_[AlgorithmIndex(a)][CaseIndex(c)];
            CaseFigures& figures = row.Of(a, c);
            figures.fewestComparisons = Minimum(s.comparisons);
            figures.meanComparisons = Mean(s.comparisons);
            figures.mostComparisons = Maximum(s.comparisons);
            figures.medianMicroseconds = Median(s.nanoseconds) / 1000;
        }
    }
    return row;
}
