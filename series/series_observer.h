#pragma once

#include "scan_record.h"
#include "series_progress.h"
#include "series_table.h"

// Told by a running series what it does, on the thread that runs it.
class SeriesObserver {
public:
    virtual ~SeriesObserver() = default;
    // After each scan.
    virtual void Scanned(const ScanRecord& scan, const SeriesProgress& progress) = 0;
    // After each complete step, with its row.
    virtual void StepMeasured(const SeriesRow& row, const SeriesProgress& progress) = 0;
};
