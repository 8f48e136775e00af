#include "ForwardingObserver.h"

#include <QMetaObject>

#include "SeriesWorker.h"

namespace {

// Often enough for a smooth progress bar, seldom enough to cost nothing.
constexpr std::chrono::milliseconds kReportInterval{15};

}  // namespace

void ForwardingObserver::Scanned(const ScanRecord&, const SeriesProgress& progress) {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastReport_ < kReportInterval) return;
    lastReport_ = now;
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, progress] { emit worker->progressed(progress); },
        Qt::QueuedConnection);
}

void ForwardingObserver::StepMeasured(const SeriesRow& row, const SeriesProgress& progress) {
    lastReport_ = std::chrono::steady_clock::now();
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, row, progress] { emit worker->stepMeasured(row, progress); },
        Qt::QueuedConnection);
}
