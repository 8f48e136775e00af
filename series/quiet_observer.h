#pragma once

#include "series_observer.h"

// An observer for a series that nobody watches.
class QuietObserver final : public SeriesObserver {
public:
    void Scanned(const ScanRecord&, const SeriesProgress&) override {}
    void StepMeasured(const SeriesRow&, const SeriesProgress&) override {}
};
