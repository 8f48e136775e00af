#pragma once

#include <QObject>
#include <thread>

#include "series.h"

// Runs one series at a time on a thread of its own and reports on the
// interface thread, through queued signals: the progress at most every few
// milliseconds, each complete step, and the end with the table of the complete
// steps. While a series runs, its thread alone touches the workbench.
class SeriesWorker : public QObject {
    Q_OBJECT

public:
    explicit SeriesWorker(QObject* parent = nullptr);
    ~SeriesWorker() override;

    // Starts a series with settings that pass SettingsProblem; false while one
    // runs already.
    bool Start(const SeriesSettings& settings);
    // Asks the running series to stop after its current scan.
    void RequestStop();
    bool IsRunning() const { return running_; }

signals:
    void progressed(SeriesProgress progress);
    void stepMeasured(SeriesRow row, SeriesProgress progress);
    // The series ended, complete or stopped; the table holds its complete steps.
    void finished(SeriesTable table);

private:
    void Finish(SeriesTable table);

    std::jthread thread_;
    bool running_ = false;
};
