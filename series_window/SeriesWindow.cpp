#include "SeriesWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <utility>

#include "Announcer.h"
#include "ChartPanes.h"
#include "ChartSummary.h"
#include "CloseQuestion.h"
#include "ComparisonChart.h"
#include "DeferredProgressBar.h"
#include "NamedControls.h"
#include "ResultFiles.h"
#include "ResultsTable.h"
#include "ReturnKey.h"
#include "SaveRefusals.h"
#include "SeriesAccessibility.h"
#include "SeriesIcon.h"
#include "SeriesWorker.h"
#include "SettingsPanel.h"
#include "SpokenStatus.h"
#include "StatusTexts.h"
#include "TimeChart.h"
#include "Utf8Text.h"
#include "ValueComboBox.h"
#include "ZoomShortcuts.h"

namespace {

constexpr int kProgressSteps = 1000;
constexpr int kCommandWidth = 300;
// How long after the focus returns to "Messen" the end of a run is told, in
// milliseconds: long enough for a screen reader to have taken the focus
// change first, short enough to follow it at once to the ear.
constexpr int kEndToldAfterFocus = 300;
// The steps of "Schriftgröße", which Ctrl++ and Ctrl+- go through.
constexpr std::array<double, 5> kFontScales = {1.0, 1.25, 1.5, 1.75, 2.0};
// How often the window shows what the series reported meanwhile: each showing
// repaints the table and both charts, so the reports are gathered between.
constexpr qint64 kRefreshMilliseconds = 40;
const QString kTitle = Utf8Text(kProgramName) + QStringLiteral(": Suchen auf Vorhandensein");

double Seconds(const QElapsedTimer& clock) { return static_cast<double>(clock.elapsed()) / 1000; }

}  // namespace

SeriesWindow::SeriesWindow(const SeriesSettings& settings, QWidget* parent)
    : QWidget(parent),
      settings_(new SettingsPanel),
      measure_(NamedButton(QStringLiteral("&Messen"), "measure")),
      cancel_(NamedButton(QStringLiteral("&Abbrechen"), "cancel")),
      save_(NamedButton(QStringLiteral("&Speichern …"), "save")),
      progress_(new DeferredProgressBar),
      status_(new QLabel(ReadyText())),
      timing_(new QLabel),
      fontSize_(new ValueComboBox),
      announcer_(new Announcer(this)),
      table_(new ResultsTable),
      comparisons_(new ComparisonChart),
      times_(new TimeChart),
      worker_(new SeriesWorker(this)),
      ticks_(new QTimer(this)) {
    InstallSeriesAccessibility();
    setWindowTitle(kTitle);
    setWindowIcon(QPixmap::fromImage(SeriesIcon()));
    settings_->SetSettings(settings);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(CommandColumn());
    layout->addWidget(ResultArea(), 1);
    // Room for the table and both charts, on a small screen as much as fits.
    const QRect screenArea = screen()->availableGeometry();
    resize(std::min(1400, screenArea.width() * 9 / 10),
           std::min(900, screenArea.height() * 9 / 10));

    connect(measure_, &QPushButton::clicked, this, &SeriesWindow::Measure);
    connect(cancel_, &QPushButton::clicked, this, &SeriesWindow::Cancel);
    connect(save_, &QPushButton::clicked, this, &SeriesWindow::Save);
    connect(worker_, &SeriesWorker::progressed, this, &SeriesWindow::KeepProgress);
    connect(worker_, &SeriesWorker::stepMeasured, this, &SeriesWindow::KeepStep);
    connect(worker_, &SeriesWorker::finished, this, &SeriesWindow::KeepEnd);
    fontSize_->setObjectName(QStringLiteral("fontSize"));
    for (const double scale : kFontScales)
        fontSize_->addItem(QString::number(qRound(scale * 100)) + QStringLiteral(" %"));
    connect(fontSize_, &QComboBox::currentIndexChanged, this, &SeriesWindow::ScaleFonts);
    AddZoomShortcuts(
        this, [this] { StepFontSize(+1); }, [this] { StepFontSize(-1); });
    // Each millisecond rather than at once: a timer of no interval can fire
    // on turns back to back, ahead of the other timers that are due.
    ticks_->setInterval(1);
    ticks_->setTimerType(Qt::PreciseTimer);
    connect(ticks_, &QTimer::timeout, this, &SeriesWindow::Tick);
    SetRunning(false);
    measure_->setFocus(Qt::OtherFocusReason);
}

SeriesWindow::~SeriesWindow() = default;

QWidget* SeriesWindow::CommandColumn() {
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("commands"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(settings_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(measure_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    layout->addWidget(save_);
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(BuddyLabel(QStringLiteral("Sch&riftgröße:"), fontSize_));
    sizes->addWidget(fontSize_, 1);
    layout->addLayout(sizes);
    progress_->setRange(0, kProgressSteps);
    progress_->setValue(0);
    progress_->setFormat(QStringLiteral("%p %"));
    progress_->setAccessibleName(QStringLiteral("Fortschritt"));
    layout->addWidget(progress_);
    status_->setWordWrap(true);
    status_->setObjectName(QStringLiteral("status"));
    status_->setAccessibleDescription(QStringLiteral("Stand der Messung"));
    layout->addWidget(status_);
    timing_->setWordWrap(true);
    timing_->setObjectName(QStringLiteral("timing"));
    layout->addWidget(timing_);
    layout->addStretch(1);
    // On a low screen the column scrolls rather than push the window past
    // the screen's lower edge.
    auto* scroll = new QScrollArea;
    scroll->setWidget(column);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The controls in it take the focus, not the scrolling frame itself.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedWidth(kCommandWidth + scroll->verticalScrollBar()->sizeHint().width());
    column->setFixedWidth(kCommandWidth);
    return scroll;
}

QWidget* SeriesWindow::ResultArea() {
    auto* charts = new ChartPanes(comparisons_, times_);
    auto* area = new QSplitter(Qt::Vertical);
    area->addWidget(table_);
    area->addWidget(charts);
    area->setStretchFactor(0, 2);
    area->setStretchFactor(1, 3);
    area->setSizes({320, 480});
    return area;
}

void SeriesWindow::Measure() {
    const SeriesSettings settings = settings_->Settings();
    if (const auto problem = SettingsProblem(settings)) {
        QMessageBox::warning(this, kTitle, Utf8Text(*problem));
        return;
    }
    results_ = MeasuredBy(settings);
    askedSteps_ = settings.steps;
    measured_ = settings;
    emptied_.fill(false);
    timing_->clear();
    shown_.fill(0);
    part_ = 0;
    ending_ = false;
    painting_ = false;
    sinceShown_.invalidate();
    progress_->SetValueDeferred(0);
    latest_ = {};
    clock_.start();
    status_->setText(RunningText(latest_, 0));
    worker_->Start(settings);
    ticks_->start();
    SetRunning(true);
}

void SeriesWindow::Cancel() { worker_->RequestStop(); }

void SeriesWindow::StepFontSize(int steps) {
    fontSize_->setCurrentIndex(
        std::clamp(fontSize_->currentIndex() + steps, 0, static_cast<int>(kFontScales.size()) - 1));
}

void SeriesWindow::ScaleFonts(int index) {
    const double scale = kFontScales[static_cast<std::size_t>(index)];
    comparisons_->SetScale(scale);
    times_->SetScale(scale);
    table_->SetScale(scale);
    // Larger texts need a higher chart; the table scrolls.
    if (auto* area = qobject_cast<QSplitter*>(table_->parentWidget())) {
        const int height = area->height();
        const int table = scale >= 1.75 ? height / 6 : height * (scale >= 1.5 ? 1 : 2) / 5;
        area->setSizes({table, height - table});
    }
}

bool SeriesWindow::SaveChosen(const QString& chosen) {
    const QString csvPath = WithCsvEnding(chosen);
    lastFolder_ = QFileInfo(csvPath).absolutePath();
    // The file dialog has asked about the file chosen; the files beside it
    // are asked about here.
    QStringList existing = ExistingResults(csvPath);
    existing.removeAll(chosen);
    if (!existing.isEmpty() && !ReplaceConfirmed(existing)) return false;
    return SaveTo(csvPath);
}

bool SeriesWindow::ReplaceConfirmed(const QStringList& existing) {
    QMessageBox box(QMessageBox::Question, kTitle, ReplaceQuestion(existing),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

bool SeriesWindow::SaveTo(const QString& csvPath) {
    const auto refusal = SaveResults(csvPath, results_, *comparisons_, *times_);
    if (refusal) {
        QMessageBox box(QMessageBox::Critical, kTitle, *refusal, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    unsaved_ = false;
    status_->setText(SavedText(csvPath));
    announcer_->announce(SavedSpoken(csvPath));
    return true;
}

void SeriesWindow::KeepProgress(const SeriesProgress& progress) { latest_ = progress; }

void SeriesWindow::KeepStep(const SeriesRow& row, const SeriesProgress& progress) {
    results_.rows.push_back(row);
    latest_ = progress;
}

void SeriesWindow::KeepEnd(const SeriesTable& table) {
    results_ = table;
    ending_ = true;
}

// Each turn does one thing: a part of a showing, or a slice of the series,
// or at last the end; so no turn holds the event loop for long. The turn
// after a part is left to the painting it asked for.
void SeriesWindow::Tick() {
    if (painting_) {
        painting_ = false;
        return;
    }
    if (ShowNextPart()) {
        painting_ = true;
        return;
    }
    if (worker_->IsRunning()) {
        worker_->RunSlice();
        return;
    }
    ticks_->stop();
    ShowEnd();
}

// A showing begins every kRefreshMilliseconds while the series runs, and at
// once after its end; its parts follow one a turn.
bool SeriesWindow::ShowNextPart() {
    if (part_ == 0) {
        const bool due =
            ending_ || !sinceShown_.isValid() || sinceShown_.elapsed() >= kRefreshMilliseconds;
        if (!due) return false;
        sinceShown_.start();
    }
    while (part_ < kParts) {
        if (ShowPart(part_++)) return true;
    }
    part_ = 0;
    return false;
}

// A part is emptied for the new series on its first showing, a turn of its
// own with the painting after it: emptying the table and both charts at
// once, and painting them, took longer than a frame.
bool SeriesWindow::ShowPart(std::size_t part) {
    const bool emptied = !std::exchange(emptied_[part], true);
    if (emptied) EmptyPart(part);
    const auto fresh = std::span<const SeriesRow>(results_.rows).subspan(shown_[part]);
    shown_[part] = results_.rows.size();
    switch (part) {
        case 0:
            if (!fresh.empty()) table_->AddRows(fresh);
            if (ending_) return emptied || !fresh.empty();
            progress_->SetValueDeferred(static_cast<int>(latest_.fractionDone * kProgressSteps));
            status_->setText(RunningText(latest_, Seconds(clock_)));
            return true;
        case 1:
            if (!fresh.empty()) comparisons_->AddRows(fresh);
            return emptied || !fresh.empty();
        default:
            if (!fresh.empty()) times_->AddRows(fresh);
            return emptied || !fresh.empty();
    }
}

void SeriesWindow::EmptyPart(std::size_t part) {
    switch (part) {
        case 0:
            table_->Reset(MeasuredBy(measured_));
            break;
        case 1:
            comparisons_->Reset(measured_);
            break;
        default:
            times_->Reset(measured_);
            break;
    }
}

void SeriesWindow::ShowEnd() {
    const SeriesTable& table = results_;
    table_->ShowFirstRow();
    const double elapsed = Seconds(clock_);
    status_->setText(table.stopped ? StoppedText(table)
                                   : FinishedText(table, askedSteps_, elapsed));
    timing_->setText(TimingText(table));
    comparisons_->setAccessibleDescription(ComparisonsSummary(table));
    times_->setAccessibleDescription(TimesSummary(table));
    if (!table.stopped) progress_->SetValueDeferred(kProgressSteps);
    SetRunning(false);
    save_->setEnabled(!table.rows.empty());
    unsaved_ = !table.rows.empty();
    measure_->setFocus(Qt::OtherFocusReason);
    // A screen reader speaks the new focus at once and cuts short what it
    // was saying: the end is told once the focus has been spoken of.
    QTimer::singleShot(kEndToldAfterFocus, announcer_,
                       [announcer = announcer_,
                        text = table.stopped ? StoppedSpoken(table)
                                             : FinishedSpoken(table, askedSteps_, elapsed)] {
                           announcer->announce(text);
                       });
    emit seriesEnded();
    // The series was ended to save what it measured before closing; a
    // series stopped before its first step has nothing to save.
    if (std::exchange(saveThenClose_, false)) {
        QTimer::singleShot(0, this, [this] {
            if (results_.rows.empty() || Save()) close();
        });
    }
}

void SeriesWindow::SetRunning(bool running) {
    settings_->setEnabled(!running);
    measure_->setEnabled(!running);
    save_->setEnabled(!running && !results_.rows.empty());
    cancel_->setEnabled(running);
    // Not on "Abbrechen", where a second Return would end the series at
    // once: that is for Escape and the access key.
    if (running) table_->setFocus(Qt::OtherFocusReason);
}

// A series counts as running until the window shows its end: its results
// are not yet among those a save writes. It may end while the question is
// open.
void SeriesWindow::closeEvent(QCloseEvent* event) {
    const bool running = ticks_->isActive();
    const CloseAnswer answer =
        running || unsaved_ ? AskBeforeClosing(this, kTitle, running) : CloseAnswer::Discard;
    if (answer == CloseAnswer::Discard) {
        worker_->RequestStop();
        QWidget::closeEvent(event);
        return;
    }
    if (answer == CloseAnswer::Save && !ticks_->isActive() && Save()) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    // The series ends first; what it measured is saved at its end.
    if (answer == CloseAnswer::Save && ticks_->isActive()) {
        saveThenClose_ = true;
        worker_->RequestStop();
    }
}

void SeriesWindow::keyPressEvent(QKeyEvent* event) {
    if (IsPlainKey(*event) && event->key() == Qt::Key_Escape && worker_->IsRunning()) {
        Cancel();
        return;
    }
    if (ReturnClicksFocusedButton(*event, focusWidget())) return;
    if (IsReturnKey(*event) && qobject_cast<QAbstractSpinBox*>(focusWidget()) &&
        measure_->isEnabled()) {
        Measure();
        return;
    }
    QWidget::keyPressEvent(event);
}
