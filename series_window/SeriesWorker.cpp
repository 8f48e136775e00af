#include "SeriesWorker.h"

#include <chrono>

namespace {

// The work of one slice: short enough that, with what the window shows on
// the next turn, the window answers a key and paints within a frame of 16 ms.
constexpr std::chrono::milliseconds kSlice{6};

// Hands each complete step to the worker's signal.
class ForwardingObserver final : public SeriesObserver {
public:
    explicit ForwardingObserver(SeriesWorker* worker) : worker_(worker) {}

    void Scanned(const ScanRecord&, const SeriesProgress&) override {}

    void StepMeasured(const SeriesRow& row, const SeriesProgress& progress) override {
        emit worker_->stepMeasured(row, progress);
    }

private:
    SeriesWorker* worker_;
};

}  // namespace

SeriesWorker::SeriesWorker(QObject* parent) : QObject(parent) {}

SeriesWorker::~SeriesWorker() = default;

bool SeriesWorker::Start(const SeriesSettings& settings) {
    if (run_) return false;
    observer_ = std::make_unique<ForwardingObserver>(this);
    run_ = std::make_unique<SeriesRun>(settings, *observer_);
    return true;
}

void SeriesWorker::RunSlice() {
    if (!run_) return;
    const bool more = run_->Continue(kSlice);
    emit progressed(run_->Progress());
    if (more) return;
    SeriesTable table = run_->TakeTable();
    run_.reset();
    emit finished(std::move(table));
}

void SeriesWorker::RequestStop() {
    if (run_) run_->RequestStop();
}
