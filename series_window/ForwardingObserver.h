#pragma once

#include <chrono>

#include "series.h"

class SeriesWorker;

// The observer of a series on the worker's thread: it hands each complete
// step, and the progress after a scan when the last report is a few
// milliseconds old, to the worker on the interface thread.
class ForwardingObserver final : public SeriesObserver {
public:
    explicit ForwardingObserver(SeriesWorker* worker) : worker_(worker) {}

    void Scanned(const ScanRecord& scan, const SeriesProgress& progress) override;
    void StepMeasured(const SeriesRow& row, const SeriesProgress& progress) override;

private:
    SeriesWorker* worker_;
    std::chrono::steady_clock::time_point lastReport_;
};
