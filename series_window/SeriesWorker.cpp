#include "SeriesWorker.h"

#include <QMetaObject>

#include "ForwardingObserver.h"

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
