#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "binary_exact_average.h"
#include "exact_average.h"
#include "scan_clock.h"
#include "scan_record.h"
#include "section_timer.h"
#include "series_observer.h"
#include "series_piece.h"
#include "series_settings.h"
#include "series_table.h"

// Internal to the series, not part of series.h: SeriesRun is its only user.

// The readings of one case's repetitions at the current step, kept only until
// the step's row is made and then reused for the next step.
struct CaseSamples {
    std::vector<std::int64_t> comparisons;
    std::vector<std::int64_t> nanoseconds;
};

// One run of a series, piece by piece.
class SeriesMeasurement {
public:
    SeriesMeasurement(const SeriesSettings& settings, SeriesObserver& observer,
                      const ScanClock& clock);

    PieceAhead Next() const;
    // Does the next piece; nothing once the series has ended.
    void DoNext();
    // Ends the series before its next piece; the table keeps the complete steps.
    void Stop();
    bool Ended() const { return phase_ == Piece::None; }
    const SeriesTable& Table() const { return table_; }
    const SeriesProgress& Progress() const { return progress_; }
    SeriesTable TakeTable() { return std::move(table_); }

private:
    std::int32_t StepDimension() const;
    SearchAlgorithm CurrentAlgorithm() const;
    SearchCase CurrentCase() const;
    // Whether the search at `at` among those measured needs a fill of its
    // own at a step, rather than the one the search before it was measured on.
    bool OwnFill(std::size_t at) const;
    void MeasureClock();
    void Fill();
    void Survey();
    void AveragePart();
    void WarmUp();
    void Scan();
    std::int64_t TimedScan(std::int32_t searched, std::int64_t& runs, std::int32_t& comparisons);
    void AfterSurvey();
    void StartScans();
    // Moves on to the next case, repetition, search or step after a scan.
    void AfterScan();
    void StartSearch(std::size_t algorithmAt);
    void AddWork(double work);
    SeriesRow Summarise(std::int32_t n);

    const SeriesSettings& settings_;
    SeriesObserver& observer_;
    const ScanClock& clock_;
    std::vector<std::int32_t> dimensions_;
    std::vector<SearchAlgorithm> algorithms_;
    std::vector<SearchCase> cases_;
    std::array<std::array<CaseSamples, kCaseCount>, kAlgorithmCount> samples_;
    std::optional<SectionTimer> timer_;
    ExactAverage average_;
    BinaryExactAverageInParts binaryAverage_;
    SeriesTable table_;
    Piece phase_ = Piece::Clock;
    std::size_t step_ = 0;
    std::size_t algorithmAt_ = 0;
    std::size_t repetition_ = 0;
    std::size_t caseAt_ = 0;
    // The runs of each case's scans in one timed section at this step.
    std::array<std::array<std::int64_t, kCaseCount>, kAlgorithmCount> runs_{};
    // Each search's draws of positions, and of the values of its fill, so
    // that measuring one search beside another changes neither's numbers.
    std::array<std::uint32_t, kAlgorithmCount> positionSeeds_{};
    std::array<std::uint32_t, kAlgorithmCount> fillSeeds_{};
    std::int32_t absent_ = 0;
    std::array<double, kAlgorithmCount> exactAverages_{};
    double totalWork_ = 0;
    double workDone_ = 0;
    SeriesProgress progress_;
};
