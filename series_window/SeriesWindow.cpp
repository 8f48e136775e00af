#include "SeriesWindow.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "Announcer.h"
#include "ComparisonChart.h"
#include "ResultFiles.h"
#include "ResultsTable.h"
#include "SeriesAccessibility.h"
#include "SeriesIcon.h"
#include "SeriesWorker.h"
#include "SettingsPanel.h"
#include "StatusTexts.h"
#include "TimeChart.h"
#include "Utf8Text.h"

namespace {

constexpr int kProgressSteps = 1000;
// How often the window shows what the series reported meanwhile: each showing
// repaints the table and both charts, so the reports are gathered between.
constexpr int kRefreshMilliseconds = 40;
const QString kTitle = QStringLiteral("Messreihe: Suchen auf Vorhandensein");

QPushButton* Button(const QString& caption, const char* name) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    return button;
}

double Seconds(const QElapsedTimer& clock) { return static_cast<double>(clock.elapsed()) / 1000; }

}  // namespace

SeriesWindow::SeriesWindow(const SeriesSettings& settings, QWidget* parent)
    : QWidget(parent),
      settings_(new SettingsPanel),
      measure_(Button(QStringLiteral("&Messen"), "measure")),
      cancel_(Button(QStringLiteral("&Abbrechen"), "cancel")),
      save_(Button(QStringLiteral("&Speichern …"), "save")),
      progress_(new QProgressBar),
      status_(new QLabel(ReadyText())),
      announcer_(new Announcer(this)),
      table_(new ResultsTable),
      comparisons_(new ComparisonChart),
      times_(new TimeChart),
      worker_(new SeriesWorker(this)),
      refresh_(new QTimer(this)) {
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
    connect(worker_, &SeriesWorker::finished, this, &SeriesWindow::ShowEnd);
    refresh_->setInterval(kRefreshMilliseconds);
    connect(refresh_, &QTimer::timeout, this, &SeriesWindow::ShowReports);
    SetRunning(false);
    measure_->setFocus(Qt::OtherFocusReason);
}

SeriesWindow::~SeriesWindow() = default;

QWidget* SeriesWindow::CommandColumn() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(settings_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(measure_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    layout->addWidget(save_);
    progress_->setRange(0, kProgressSteps);
    progress_->setValue(0);
    progress_->setFormat(QStringLiteral("%p %"));
    progress_->setAccessibleName(QStringLiteral("Fortschritt"));
    layout->addWidget(progress_);
    status_->setWordWrap(true);
    status_->setObjectName(QStringLiteral("status"));
    status_->setAccessibleDescription(QStringLiteral("Stand der Messung"));
    layout->addWidget(status_);
    layout->addStretch(1);
    column->setFixedWidth(330);
    return column;
}

QWidget* SeriesWindow::ResultArea() {
    auto* charts = new QSplitter(Qt::Horizontal);
    charts->addWidget(comparisons_);
    charts->addWidget(times_);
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
    results_ = SeriesTable{settings.cases, {}};
    table_->Reset(settings.cases);
    comparisons_->Reset(settings.spacing, settings.cases);
    times_->Reset(settings.spacing, settings.cases);
    stepCount_ = static_cast<std::int32_t>(
        StepDimensions(settings.smallest, settings.largest, settings.steps, settings.spacing)
            .size());
    shownRows_ = 0;
    progress_->setValue(0);
    latest_ = {0, stepCount_, 0};
    clock_.start();
    ShowReports();
    worker_->Start(settings);
    refresh_->start();
    SetRunning(true);
}

void SeriesWindow::Cancel() { worker_->RequestStop(); }

void SeriesWindow::Save() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Messreihe speichern"),
                                                      QStringLiteral("messreihe.csv"),
                                                      QStringLiteral("CSV-Dateien (*.csv)"));
    if (!path.isEmpty()) SaveTo(path);
}

bool SeriesWindow::SaveTo(const QString& csvPath) {
    const auto refusal = SaveResults(csvPath, results_, comparisons_->Picture(), times_->Picture());
    if (refusal) {
        QMessageBox box(QMessageBox::Critical, kTitle, *refusal, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    status_->setText(SavedText(csvPath));
    announcer_->announce(status_->text());
    return true;
}

void SeriesWindow::KeepProgress(const SeriesProgress& progress) { latest_ = progress; }

void SeriesWindow::KeepStep(const SeriesRow& row, const SeriesProgress& progress) {
    results_.rows.push_back(row);
    latest_ = progress;
}

void SeriesWindow::ShowReports() {
    if (shownRows_ < results_.rows.size()) {
        const auto fresh = std::span<const SeriesRow>(results_.rows).subspan(shownRows_);
        table_->AddRows(fresh);
        comparisons_->AddRows(fresh);
        times_->AddRows(fresh);
        shownRows_ = results_.rows.size();
    }
    progress_->setValue(static_cast<int>(latest_.fractionDone * kProgressSteps));
    status_->setText(RunningText(latest_, Seconds(clock_)));
}

void SeriesWindow::ShowEnd(const SeriesTable& table, bool stopped) {
    refresh_->stop();
    results_ = table;
    ShowReports();
    const auto done = static_cast<std::int32_t>(table.rows.size());
    status_->setText(stopped ? StoppedText(done, stepCount_) : FinishedText(done, Seconds(clock_)));
    if (!stopped) progress_->setValue(kProgressSteps);
    SetRunning(false);
    save_->setEnabled(!table.rows.empty());
    measure_->setFocus(Qt::OtherFocusReason);
    announcer_->announce(status_->text());
    emit seriesEnded();
}

void SeriesWindow::SetRunning(bool running) {
    settings_->setEnabled(!running);
    measure_->setEnabled(!running);
    save_->setEnabled(!running && !results_.rows.empty());
    cancel_->setEnabled(running);
    if (running) cancel_->setFocus(Qt::OtherFocusReason);
}

void SeriesWindow::closeEvent(QCloseEvent* event) {
    worker_->RequestStop();
    QWidget::closeEvent(event);
}

void SeriesWindow::keyPressEvent(QKeyEvent* event) {
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (button && enter && event->modifiers() == Qt::NoModifier) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
