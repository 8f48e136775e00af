#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <array>

#include "ResultFiles.h"
#include "series.h"

class Announcer;
class ComparisonChart;
class DeferredProgressBar;
class QComboBox;
class QLabel;
class QPushButton;
class ResultsTable;
class SeriesWorker;
class SettingsPanel;
class QTimer;
class TimeChart;

// The window "Messreihe: Suchen auf Vorhandensein": the settings in a column
// on the left with the commands and the progress below them, the table and
// the two charts on the right. The series runs on the event loop, a slice of
// the worker's on each turn that the window has nothing to show on.
class SeriesWindow : public QWidget {
    Q_OBJECT

public:
    explicit SeriesWindow(const SeriesSettings& settings, QWidget* parent = nullptr);
    ~SeriesWindow() override;

    // The complete steps of the last series.
    const SeriesTable& Results() const { return results_; }
    // Writes the CSV file, the workbook and both charts as PNG and SVG; on
    // failure shows why and keeps everything. True when all were written.
    bool SaveTo(const QString& csvPath);
    // Saves under the name chosen in the file dialog, ".csv" added when it
    // has no ending, after asking whether to replace those of the files
    // beside it that exist already. True when all were written.
    bool SaveChosen(const QString& chosen);

    SettingsPanel* Settings() const { return settings_; }
    ResultsTable* Table() const { return table_; }
    ComparisonChart* Comparisons() const { return comparisons_; }
    TimeChart* Times() const { return times_; }
    SeriesWorker* Worker() const { return worker_; }

signals:
    // A series ended, complete or stopped, and the window shows its end.
    void seriesEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Return and Enter click the focused button, as Space does, and in a
    // number box start the series; Escape stops a running series.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* CommandColumn();
    QWidget* ResultArea();
    void Measure();
    void Cancel();
    // Asks for a file name and saves there; true when all files were written.
    bool Save();
    bool ReplaceConfirmed(const QStringList& existing);
    void StepFontSize(int steps);
    void ScaleFonts(int index);
    // A turn of the event loop while a series runs or its end is shown.
    void Tick();
    // Keep what the worker reports, for the next showing.
    void KeepProgress(const SeriesProgress& progress);
    void KeepStep(const SeriesRow& row, const SeriesProgress& progress);
    void KeepEnd(const SeriesTable& table);
    // Shows the next part of what was kept; false when there was none to show.
    bool ShowNextPart();
    bool ShowPart(std::size_t part);
    // Empties a part for the series that "Messen" started.
    void EmptyPart(std::size_t part);
    void ShowEnd();
    void SetRunning(bool running);

    SettingsPanel* settings_;
    QPushButton* measure_;
    QPushButton* cancel_;
    QPushButton* save_;
    DeferredProgressBar* progress_;
    QLabel* status_;
    QLabel* timing_;
    // "Schriftgröße": the charts' and the table's fonts, markers and lines.
    QComboBox* fontSize_;
    // Tells a screen reader the status at the end of a run and of a save.
    Announcer* announcer_;
    ResultsTable* table_;
    ComparisonChart* comparisons_;
    TimeChart* times_;
    SeriesWorker* worker_;
    // Gives the turns of the event loop to the showing and the worker.
    QTimer* ticks_;
    SeriesTable results_;
    // The parts of a showing: the progress with the table, and each chart.
    static constexpr std::size_t kParts = 3;
    // The rows of results_ each part shows.
    std::array<std::size_t, kParts> shown_{};
    // Whether each part was emptied for the series since "Messen".
    std::array<bool, kParts> emptied_{true, true, true};
    SeriesSettings measured_;
    std::size_t part_ = 0;
    // Since the last showing began.
    QElapsedTimer sinceShown_;
    // The series has ended; what it measured is still being shown.
    bool ending_ = false;
    // A part was shown on the last turn.
    bool painting_ = false;
    SeriesProgress latest_;
    std::int32_t askedSteps_ = 0;
    QElapsedTimer clock_;
    // Where the file dialog opens: the folder last saved to in this run, at
    // first the user's documents.
    QString lastFolder_ = FirstSaveFolder();
    // Whether the results shown are of a series that ended and are not saved.
    bool unsaved_ = false;
    // Whether the running series is being stopped to save before closing.
    bool saveThenClose_ = false;
};
