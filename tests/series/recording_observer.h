#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "series_observer.h"
#include "test_array.h"

// Keeps what a series reports: every scan, and for every complete step its
// row, the scans made for it and the values the test array held at positions
// 0..N while the row was reported. A test may act on each scan.
class RecordingObserver final : public SeriesObserver {
public:
    struct Step {
        SeriesRow row;
        SeriesProgress progress;
        std::vector<ScanRecord> scans;
        std::vector<std::int32_t> values;
    };

    void Scanned(const ScanRecord& scan, const SeriesProgress& progress) override {
        scans.push_back(scan);
        pending_.push_back(scan);
        progresses.push_back(progress);
        if (onScan) onScan(scans.size());
    }

    void StepMeasured(const SeriesRow& row, const SeriesProgress& progress) override {
        const auto end = TestArray.begin() + row.dimension + 1;
        steps.push_back({row, progress, std::move(pending_), {TestArray.begin(), end}});
        pending_.clear();
    }

    std::function<void(std::size_t scanCount)> onScan;
    std::vector<ScanRecord> scans;
    std::vector<SeriesProgress> progresses;
    std::vector<Step> steps;

private:
    std::vector<ScanRecord> pending_;
};
