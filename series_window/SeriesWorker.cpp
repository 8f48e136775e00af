#include "SeriesWorker.h"

#include <QMetaObject>
#include <chrono>

namespace {

// Often enough for a smooth progress bar, seldom enough to cost nothing.
constexpr std::chrono::milliseconds kReportInterval{15};

// The observer of a series on the worker's thread: it hands each complete
// step, and the progress after a scan when the last report is a few
// milliseconds old, to the worker's signals on the interface thread.
class ForwardingObserver final : public SeriesObserver {
public:
    explicit ForwardingObserver(SeriesWorker* worker) : worker_(worker) {}

    void Scanned(const ScanRecord&, const SeriesProgress& progress) override {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastReport_ < kReportInterval) return;
        lastReport_ = now;
        QMetaObject::invokeMethod(
            worker_, [worker = worker_, progress] { emit worker->progressed(progress); },
            Qt::QueuedConnection);
    }

    void StepMeasured(const SeriesRow& row, const SeriesProgress& progress) override {
        lastReport_ = std::chrono::steady_clock::now();
        QMetaObject::invokeMethod(
            worker_,
            [worker = worker_, row, progress] { emit worker->stepMeasured(row, progress); },
            Qt::QueuedConnection);
    }

private:
    SeriesWorker* worker_;
    std::chrono::steady_clock::time_point lastReport_;
};

}  // namespace

SeriesWorker::SeriesWorker(QObject* parent) : QObject(parent) {}

SeriesWorker::~SeriesWorker() {
    thread_.request_stop();
    if (thread_.joinable()) thread_.join();
}

bool SeriesWorker::Start(const SeriesSettings& settings) {
    if (running_) return false;
    if (thread_.joinable()) thread_.join();
    running_ = true;
    thread_ = std::jthread([this, settings](std::stop_token stop) {
        ForwardingObserver observer(this);
        SeriesTable table = RunSeries(settings, observer, stop);
        QMetaObject::invokeMethod(
            this, [this, table = std::move(table)] { Finish(table); }, Qt::QueuedConnection);
    });
    return true;
}

void SeriesWorker::RequestStop() { thread_.request_stop(); }

void SeriesWorker::Finish(SeriesTable table) {
    running_ = false;
    emit finished(std::move(table));
}
