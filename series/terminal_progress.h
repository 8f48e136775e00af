#pragma once

#include <chrono>
#include <ostream>
#include <string>

#include "series_observer.h"

// Shows how far a series without a window has come, on one line of a
// terminal that it rewrites at most every `interval`: "Messreihe: Schritt 3
// von 25 gemessen, 12 %", the first time one interval after it is made, so
// that a short series shows none. Done() clears the line again.
class TerminalProgress final : public SeriesObserver {
public:
    explicit TerminalProgress(std::ostream& out,
                              std::chrono::milliseconds interval = std::chrono::milliseconds(200))
        : out_(out), interval_(interval), last_(std::chrono::steady_clock::now()) {}

    void Scanned(const ScanRecord&, const SeriesProgress& progress) override { Show(progress); }
    void StepMeasured(const SeriesRow&, const SeriesProgress& progress) override { Show(progress); }
    void Done();

private:
    void Show(const SeriesProgress& progress);

    std::ostream& out_;
    std::chrono::milliseconds interval_;
    std::chrono::steady_clock::time_point last_;
    std::size_t shown_ = 0;
};
