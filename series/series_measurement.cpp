#include "series_measurement.h"

#include <algorithm>

#include "case_numbers.h"
#include "clock_overhead.h"
#include "exact_average.h"
#include "series_run.h"
#include "silent_listing.h"
#include "statistics.h"
#include "step_dimensions.h"
#include "values_in_use.h"
#include "workbench.h"

namespace {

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
                                     std::stop_token stop, const ScanClock& clock)
    : settings_(settings),
      observer_(observer),
      stop_(std::move(stop)),
      clock_(clock),
      dimensions_(
          StepDimensions(settings.smallest, settings.largest, settings.steps, settings.spacing)) {
    const auto cases = std::count(settings.cases.begin(), settings.cases.end(), true);
    const double scansPerStep = static_cast<double>(cases * settings.repetitions);
    for (const std::int32_t n : dimensions_) totalWork_ += n * (1 + scansPerStep);
    for (const SearchCase c : kAllCases) {
        if (!settings.cases[CaseIndex(c)]) continue;
        samples_[CaseIndex(c)].comparisons.resize(static_cast<std::size_t>(settings.repetitions));
        samples_[CaseIndex(c)].nanoseconds.resize(static_cast<std::size_t>(settings.repetitions));
    }
    progress_.stepCount = static_cast<std::int32_t>(dimensions_.size());
}

SeriesTable SeriesMeasurement::Run() {
    RandomSeed = StartSeed(settings_);
    positionSeed_ = RandomSeed ^ 0x9E37'79B9u;
    SeriesTable table;
    table.cases = settings_.cases;
    overhead_ = ClockOverhead(clock_);
    table.clockOverheadNanoseconds = overhead_;
    table.stepCount = progress_.stepCount;
    table.rows.reserve(dimensions_.size());
    for (const std::int32_t n : dimensions_) {
        if (!MeasureStep(n)) {
            table.stopped = true;
            break;
        }
        table.rows.push_back(Summarise(n));
        ++progress_.stepsDone;
        observer_.StepMeasured(table.rows.back(), progress_);
    }
    return table;
}

bool SeriesMeasurement::MeasureStep(std::int32_t n) {
    if (stop_.stop_requested()) return false;
    Dimension = n;
    FillTestArray(settings_);
    AddWork(n);
    if (settings_.cases[CaseIndex(SearchCase::Average)]) {
        exactAverage_ = ExactAverageComparisons(ValuesInUse());
    }
    const std::int32_t absent = NumberNotHeld(ValuesInUse());
    for (std::size_t r = 0; r < static_cast<std::size_t>(settings_.repetitions); ++r) {
        for (const SearchCase c : kAllCases) {
            if (!settings_.cases[CaseIndex(c)]) continue;
            if (stop_.stop_requested()) return false;
            const ScanRecord scan = Scan(c, r, absent);
            AddWork(n);
            observer_.Scanned(scan, progress_);
        }
    }
    return true;
}

ScanRecord SeriesMeasurement::Scan(SearchCase c, std::size_t repetition, std::int32_t absent) {
    const std::int32_t searched = SearchedValue(c, positionSeed_, absent);
    const std::int64_t start = clock_.Nanoseconds();
    const PresenceResult result = PresenceTest(searched);
    const std::int64_t end = clock_.Nanoseconds();
    const std::int64_t nanoseconds = std::max<std::int64_t>(0, end - start - overhead_);
    samples_[CaseIndex(c)].comparisons[repetition] = result.ComparisonCount;
    samples_[CaseIndex(c)].nanoseconds[repetition] = nanoseconds;
    return {c, searched, result.ComparisonCount, nanoseconds};
}

void SeriesMeasurement::AddWork(std::int32_t n) {
    workDone_ += n;
    progress_.fractionDone = workDone_ / totalWork_;
}

SeriesRow SeriesMeasurement::Summarise(std::int32_t n) {
    SeriesRow row;
    row.dimension = n;
    row.exactAverageComparisons = exactAverage_;
    for (const SearchCase c : kAllCases) {
        if (!settings_.cases[CaseIndex(c)]) continue;
        CaseSamples& s = samples_[CaseIndex(c)];
        CaseFigures& figures = row.cases[CaseIndex(c)];
        figures.fewestComparisons = Minimum(s.comparisons);
        figures.meanComparisons = Mean(s.comparisons);
        figures.mostComparisons = Maximum(s.comparisons);
        figures.medianMicroseconds = Median(s.nanoseconds) / 1000;
    }
    return row;
}

SeriesTable RunSeries(const SeriesSettings& settings, SeriesObserver& observer,
                      std::stop_token stop, const ScanClock& clock) {
    return SeriesMeasurement(settings, observer, std::move(stop), clock).Run();
}
