#pragma once

#include <QObject>
#include <memory>

#include "series.h"

// Runs one series at a time a slice of a few milliseconds at a time
// (SeriesRun), each slice on a turn of the event loop that its owner gives
// it, so that between two slices the window takes input and paints: on every
// platform alike, the browser's thread-less one among them. Reports through
// signals: each complete step, the progress after each slice, and the end
// with the table of the complete steps. While a series runs, it alone
// touches the workbench.
class SeriesWorker : public QObject {
    Q_OBJECT

public:
    explicit SeriesWorker(QObject* parent = nullptr);
    ~SeriesWorker() override;

    // Starts a series with settings that pass SettingsProblem; false while one
    // runs already.
    bool Start(const SeriesSettings& settings);
    // Measures for one slice; the last one tells the end.
    void RunSlice();
    // Asks the running series to stop before its next piece of work.
    void RequestStop();
    bool IsRunning() const { return run_ != nullptr; }

signals:
    void progressed(SeriesProgress progress);
    void stepMeasured(SeriesRow row, SeriesProgress progress);
    // The series ended, complete or stopped; the table holds its complete steps.
    void finished(SeriesTable table);

private:
    std::unique_ptr<SeriesObserver> observer_;
    std::unique_ptr<SeriesRun> run_;
};
