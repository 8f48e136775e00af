#include "series_measurement.h"

#include <algorithm>

#include "case_numbers.h"
#include "clock_overhead.h"
#include "clock_resolution.h"
#include "silent_listing.h"
#include "statistics.h"
#include "step_dimensions.h"
#include "values_in_use.h"
#include "workbench.h"

namespace {

// How many positions of the exact average one piece goes through.
constexpr std::int64_t kAveragePart = 1 << 16;
// How often the warm-up scans each case before the first timed scan.
constexpr int kWarmUpRuns = 3;

void FillTestArray(const SeriesSettings& settings) {
    SilentListing listing;
    FillOfKind(settings.fill, listing, settings.sameValue);
}

// The number a case searches; the worst case's number not held is found
// once for a step, since finding it reads the whole array.
std::int32_t SearchedValue(SearchCase c, std::uint32_t& positionSeed, std::int32_t absent) {
    if (c == SearchCase::Worst) return absent;
    return CaseNumber(SearchAlgorithm::Linear, c, ValuesInUse(), positionSeed);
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
          StepDimensions(settings.smallest, settings.largest, settings.steps, settings.spacing)) {
    for (const SearchCase c : kAllCases) {
        if (!settings.cases[CaseIndex(c)]) continue;
        cases_.push_back(c);
        samples_[CaseIndex(c)].comparisons.resize(static_cast<std::size_t>(settings.repetitions));
        samples_[CaseIndex(c)].nanoseconds.resize(static_cast<std::size_t>(settings.repetitions));
    }
    const double scansPerStep = static_cast<double>(cases_.size()) * settings.repetitions;
    for (const std::int32_t n : dimensions_) totalWork_ += n * (1 + scansPerStep);
    progress_.stepCount = static_cast<std::int32_t>(dimensions_.size());
    table_.cases = settings.cases;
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
                    std::min<std::int64_t>(kAveragePart, StepDimension())};
        case Piece::Scan:
            return {phase_, CurrentCase(), StepDimension()};
        case Piece::Fill:
        case Piece::Survey:
        case Piece::WarmUp:
            break;
    }
    return {phase_, SearchCase::Best, StepDimension()};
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

SearchCase SeriesMeasurement::CurrentCase() const { return cases_[caseAt_]; }

void SeriesMeasurement::MeasureClock() {
    RandomSeed = StartSeed(settings_);
    positionSeed_ = RandomSeed ^ 0x9E37'79B9u;
    const std::int64_t resolution = ClockResolution(clock_);
    const std::int64_t overhead = ClockOverhead(clock_);
    table_.clockResolutionNanoseconds = resolution;
    table_.clockOverheadNanoseconds = overhead;
    timer_.emplace(clock_, overhead, resolution);
    phase_ = dimensions_.empty() ? Piece::None : Piece::Fill;
}

void SeriesMeasurement::Fill() {
    Dimension = StepDimension();
    FillTestArray(settings_);
    AddWork(Dimension);
    phase_ = Piece::Survey;
}

// One pass for the range, which gives the worst case's value and the exact
// average's table.
void SeriesMeasurement::Survey() {
    const ValueRange range = RangeOf(ValuesInUse());
    absent_ = NumberNotHeld(ValuesInUse(), range);
    if (settings_.cases[CaseIndex(SearchCase::Average)]) {
        average_.Start(ValuesInUse(), range);
        phase_ = Piece::AveragePart;
        return;
    }
    AfterSurvey();
}

void SeriesMeasurement::AveragePart() {
    if (!average_.Advance(static_cast<std::size_t>(kAveragePart))) return;
    exactAverage_ = average_.Result();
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
// and the clock are at hand: they are run, untimed, before the first timed
// scan. The average case's warm-up takes the middle position and leaves the
// drawn positions to the timed scans.
void SeriesMeasurement::WarmUp() {
    const std::int32_t n = StepDimension();
    for (const SearchCase c : cases_) {
        const std::int32_t searched = c == SearchCase::Best      ? TestArray[0]
                                      : c == SearchCase::Average ? TestArray[n / 2]
                                                                 : absent_;
        for (int run = 0; run < kWarmUpRuns; ++run) ScanForPresence(searched);
    }
    StartScans();
}

void SeriesMeasurement::StartScans() {
    runs_.fill(1);
    repetition_ = 0;
    caseAt_ = 0;
    phase_ = Piece::Scan;
}

void SeriesMeasurement::Scan() {
    const SearchCase c = CurrentCase();
    const std::int32_t n = StepDimension();
    const std::int32_t searched = SearchedValue(c, positionSeed_, absent_);
    PresenceResult result;
    std::int64_t& runs = runs_[CaseIndex(c)];
    // The average case searches a new position each time, as often near the
    // end as near the start: the runs a short scan needed would make a long
    // one's section many times longer than it must be.
    if (c == SearchCase::Average) runs = 1;
    const std::int64_t nanoseconds = timer_->NanosecondsPerRun(
        runs, [&result, searched] { result = ScanForPresence(searched); });
    samples_[CaseIndex(c)].comparisons[repetition_] = result.ComparisonCount;
    samples_[CaseIndex(c)].nanoseconds[repetition_] = nanoseconds;
    AddWork(n);
    observer_.Scanned({c, searched, result.ComparisonCount, nanoseconds, runs}, progress_);
    AfterScan();
}

void SeriesMeasurement::AfterScan() {
    if (++caseAt_ < cases_.size()) return;
    caseAt_ = 0;
    if (++repetition_ < static_cast<std::size_t>(settings_.repetitions)) return;
    table_.rows.push_back(Summarise(StepDimension()));
    ++progress_.stepsDone;
    observer_.StepMeasured(table_.rows.back(), progress_);
    phase_ = ++step_ < dimensions_.size() ? Piece::Fill : Piece::None;
}

void SeriesMeasurement::AddWork(std::int32_t n) {
    workDone_ += n;
    progress_.fractionDone = workDone_ / totalWork_;
}

SeriesRow SeriesMeasurement::Summarise(std::int32_t n) {
    SeriesRow row;
    row.dimension = n;
    row.exactAverageComparisons = exactAverage_;
    for (const SearchCase c : cases_) {
        CaseSamples& s = samples_[CaseIndex(c)];
        CaseFigures& figures = row.cases[CaseIndex(c)];
        figures.fewestComparisons = Minimum(s.comparisons);
        figures.meanComparisons = Mean(s.comparisons);
        figures.mostComparisons = Maximum(s.comparisons);
        figures.medianMicroseconds = Median(s.nanoseconds) / 1000;
    }
    return row;
}
