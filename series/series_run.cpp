#include "series_run.h"

#include "series_measurement.h"

SeriesRun::SeriesRun(const SeriesSettings& settings, SeriesObserver& observer,
                     const ScanClock& clock)
    : settings_(settings),
      measurement_(std::make_unique<SeriesMeasurement>(settings_, observer, clock)) {}

SeriesRun::~SeriesRun() = default;

bool SeriesRun::Continue(std::chrono::nanoseconds slice) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + slice;
    for (bool first = true; BeforeNextPiece(); first = false) {
        const PieceAhead piece = measurement_->Next();
        const Clock::time_point start = Clock::now();
        if (!first && start + costs_.Expected(piece) > end) return true;
        measurement_->DoNext();
        costs_.Learn(piece, Clock::now() - start);
    }
    return false;
}

void SeriesRun::Finish() {
    while (BeforeNextPiece()) measurement_->DoNext();
}

bool SeriesRun::BeforeNextPiece() {
    if (stopRequested_) measurement_->Stop();
    return !measurement_->Ended();
}

bool SeriesRun::Ended() const { return measurement_->Ended(); }

const SeriesTable& SeriesRun::Table() const { return measurement_->Table(); }

const SeriesProgress& SeriesRun::Progress() const { return measurement_->Progress(); }

SeriesTable SeriesRun::TakeTable() { return measurement_->TakeTable(); }

SeriesTable RunSeries(const SeriesSettings& settings, SeriesObserver& observer,
                      const ScanClock& clock) {
    SeriesRun run(settings, observer, clock);
    run.Finish();
    return run.TakeTable();
}
