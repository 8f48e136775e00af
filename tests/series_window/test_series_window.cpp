#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLogValueAxis>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QValueAxis>
#include <QXYSeries>
#include <ostream>
#include <vector>

#include "ComparisonChart.h"
#include "ResultsTable.h"
#include "SettingsPanel.h"
#include "TimeChart.h"
#include "active_window.h"
#include "quiet_observer.h"
#include "series_window_fixture.h"

namespace {

// The columns of the window's table that hold counts, which a series with
// the same start value reproduces exactly: the dimension, the mean of each
// case and the exact average.
constexpr int kCountColumns = 1 + static_cast<int>(kCaseCount) + 1;

SeriesTable MeasuredByTheCore(const SeriesSettings& settings) {
    QuietObserver observer;
    return RunSeries(settings, observer);
}

struct ShortSeriesCase {
    const char* name;
    Spacing spacing;
};

void PrintTo(const ShortSeriesCase& c, std::ostream* out) { *out << c.name; }

class ShortSeriesTest : public SeriesWindowFixture,
                        public testing::WithParamInterface<ShortSeriesCase> {};

TEST_P(ShortSeriesTest, FillsTheTableWithTheCoresFigures) {
    SeriesSettings settings = ShortSeries();
    settings.spacing = GetParam().spacing;
    Open(settings);
    MeasureToTheEnd();
    const SeriesTable expected = MeasuredByTheCore(settings);
    ResultsTable* table = window_->Table();
    ASSERT_EQ(table->rowCount(), static_cast<int>(expected.rows.size()));
    ASSERT_EQ(table->columnCount(), 8);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Dimension");
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "mittlerer\nFall\nVergleiche\n(Mittelwert)");
    EXPECT_EQ(table->horizontalHeaderItem(3)->text(), "mittlerer\nFall\nVergleiche\n(exakt)");
    EXPECT_EQ(table->horizontalHeaderItem(7)->text(), "schlechtester\nFall\nLaufzeit\nµs (Median)");
    for (int r = 0; r < table->rowCount(); ++r) {
        const SeriesRow& row = expected.rows[static_cast<std::size_t>(r)];
        const std::vector<std::string> cells = RowCells(row, expected, ColumnSet::Overview);
        for (int c = 0; c < kCountColumns; ++c) {
            EXPECT_EQ(table->item(r, c)->text().toStdString(), cells[static_cast<std::size_t>(c)])
                << "row " << r << ", column " << c;
        }
        const CaseFigures& worst = row.Of(SearchAlgorithm::Linear, SearchCase::Worst);
        EXPECT_EQ(table->item(r, 4)->toolTip(), QStringLiteral("Minimum: %1, Maximum: %2")
                                                    .arg(worst.fewestComparisons)
                                                    .arg(worst.mostComparisons));
    }
    EXPECT_EQ(window_->Results().rows.size(), expected.rows.size());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Fertig: 5 Schritte in \\d+,\\d s gemessen\\.$"))
                    .match(Status())
                    .hasMatch())
        << Status().toStdString();
    EXPECT_EQ(window_->findChild<QProgressBar*>()->value(), 1000);
}

TEST_P(ShortSeriesTest, DrawsBothChartsWithAxesOfTheSpacing) {
    SeriesSettings settings = ShortSeries();
    settings.spacing = GetParam().spacing;
    Open(settings);
    MeasureToTheEnd();
    const auto& rows = window_->Results().rows;
    ASSERT_EQ(rows.size(), 5u);
    const bool logarithmic = settings.spacing == Spacing::Logarithmic;
    for (SeriesChartView* chart : {static_cast<SeriesChartView*>(window_->Comparisons()),
                                   static_cast<SeriesChartView*>(window_->Times())}) {
        EXPECT_EQ(chart->DimensionAxis()->alignment(), Qt::AlignBottom);
        EXPECT_EQ(chart->ValueAxis()->alignment(), Qt::AlignLeft);
        EXPECT_EQ(chart->DimensionAxis()->titleText(), "Dimension N");
        EXPECT_EQ(qobject_cast<QLogValueAxis*>(chart->DimensionAxis()) != nullptr, logarithmic);
        EXPECT_EQ(qobject_cast<QLogValueAxis*>(chart->ValueAxis()) != nullptr, logarithmic);
        EXPECT_EQ(qobject_cast<QValueAxis*>(chart->ValueAxis()) != nullptr, !logarithmic);
        // A linear dimension axis ends at a round value near the largest.
        if (auto* linear = qobject_cast<QValueAxis*>(chart->DimensionAxis())) {
            EXPECT_GE(linear->max(), settings.largest);
            EXPECT_LT(linear->max(), settings.largest * 1.1);
            EXPECT_EQ(linear->min(), 0);
        }
    }
    for (const SearchCase c : kAllCases) {
        QXYSeries* measured = window_->Comparisons()->Measured(c);
        QXYSeries* expected = window_->Comparisons()->Expected(c);
        QXYSeries* times = window_->Times()->Measured(c);
        ASSERT_EQ(measured->count(), 5);
        ASSERT_EQ(expected->count(), 5);
        ASSERT_EQ(times->count(), 5);
        for (int i = 0; i < 5; ++i) {
            const SeriesRow& row = rows[static_cast<std::size_t>(i)];
            const double n = row.dimension;
            EXPECT_EQ(measured->at(i),
                      QPointF(n, row.Of(SearchAlgorithm::Linear, c).meanComparisons));
            EXPECT_EQ(times->at(i),
                      QPointF(n, row.Of(SearchAlgorithm::Linear, c).medianMicroseconds));
            const double line = c == SearchCase::Best      ? 1
                                : c == SearchCase::Average ? (n + 1) / 2
                                                           : n;
            EXPECT_EQ(expected->at(i), QPointF(n, line));
        }
    }
    QXYSeries* exact = window_->Comparisons()->ExactAverage();
    ASSERT_EQ(exact->count(), 5);
    for (int i = 0; i < 5; ++i) {
        const SeriesRow& row = rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(exact->at(i), QPointF(row.dimension, row.ExactAverage(SearchAlgorithm::Linear)));
    }
}

INSTANTIATE_TEST_SUITE_P(Spacings, ShortSeriesTest,
                         testing::Values(ShortSeriesCase{"logarithmic", Spacing::Logarithmic},
                                         ShortSeriesCase{"even", Spacing::Even}),
                         [](const auto& info) { return std::string(info.param.name); });

using SeriesWindowTest = SeriesWindowFixture;

TEST_F(SeriesWindowTest, IsTitledAndStartsReadyToMeasure) {
    Open(SeriesSettings());
    EXPECT_EQ(window_->windowTitle(), "Messreihe: Suchen auf Vorhandensein");
    EXPECT_FALSE(window_->windowIcon().isNull());
    EXPECT_TRUE(Button("measure")->isEnabled());
    EXPECT_FALSE(Button("cancel")->isEnabled());
    EXPECT_FALSE(Button("save")->isEnabled());
    EXPECT_EQ(Status(), "Bereit: Einstellungen wählen und „Messen“ drücken.");
    EXPECT_EQ(window_->Settings()->Settings(), SeriesSettings());
}

TEST_F(SeriesWindowTest, ColumnsFollowTheChosenCases) {
    SeriesSettings settings = ShortSeries();
    settings.cases = {false, true, false};
    Open(settings);
    MeasureToTheEnd();
    ASSERT_EQ(window_->Table()->columnCount(), 4);
    EXPECT_EQ(window_->Table()->horizontalHeaderItem(1)->text(),
              "mittlerer\nFall\nVergleiche\n(Mittelwert)");
    EXPECT_EQ(window_->Comparisons()->Measured(SearchCase::Best), nullptr);
    EXPECT_EQ(window_->Times()->Measured(SearchCase::Worst), nullptr);
    EXPECT_EQ(window_->Comparisons()->Measured(SearchCase::Average)->count(), 5);
}

// While a series runs, its settings and "Messen" are closed; "Abbrechen" ends
// it after the steps measured so far, which stay in the table and charts.
TEST_F(SeriesWindowTest, CancelKeepsTheCompleteSteps) {
    SeriesSettings settings;
    settings.steps = 200;
    settings.repetitions = 1000;
    settings.seed = 2;
    Open(settings);
    QSignalSpy steps(window_->Worker(), &SeriesWorker::stepMeasured);
    QSignalSpy ended(window_.get(), &SeriesWindow::seriesEnded);
    Button("measure")->click();
    ASSERT_TRUE(steps.wait(kPatienceMilliseconds)) << "no step was measured";
    EXPECT_FALSE(window_->Settings()->isEnabled());
    EXPECT_FALSE(Button("measure")->isEnabled());
    EXPECT_TRUE(Button("cancel")->isEnabled());
    EXPECT_FALSE(Button("save")->isEnabled());
    EXPECT_FALSE(window_->Worker()->Start(settings)) << "a second series started";
    Button("cancel")->click();
    ASSERT_TRUE(ended.wait(kPatienceMilliseconds)) << "the series did not stop";

    const auto& rows = window_->Results().rows;
    ASSERT_GE(rows.size(), 1u);
    ASSERT_LT(rows.size(), 200u);
    EXPECT_EQ(window_->Table()->rowCount(), static_cast<int>(rows.size()));
    EXPECT_EQ(window_->Comparisons()->Measured(SearchCase::Worst)->count(),
              static_cast<int>(rows.size()));
    for (const SeriesRow& row : rows) {
        EXPECT_EQ(row.Of(SearchAlgorithm::Linear, SearchCase::Worst).fewestComparisons,
                  row.dimension);
        EXPECT_EQ(row.Of(SearchAlgorithm::Linear, SearchCase::Best).mostComparisons, 1);
    }
    // Rounding merges a few of the 200 steps at the small end of the range.
    const std::size_t stepCount = StepDimensions(10, 999'999, 200, Spacing::Logarithmic).size();
    EXPECT_EQ(Status(), QStringLiteral("Abgebrochen: ") + QString::number(rows.size()) +
                            QStringLiteral(" von ") + QString::number(stepCount) +
                            QStringLiteral(" Schritten gemessen."));
    EXPECT_TRUE(window_->Settings()->isEnabled());
    EXPECT_TRUE(Button("measure")->isEnabled());
    EXPECT_FALSE(Button("cancel")->isEnabled());
    EXPECT_TRUE(Button("save")->isEnabled());
}

// The keyboard alone: "Messen" has the focus at the start, and Return on it
// runs the series as a click does.
TEST_F(SeriesWindowTest, ReturnOnTheFocusedButtonMeasures) {
    Open(ShortSeries());
    ASSERT_TRUE(ShowActive(*window_));
    QSignalSpy ended(window_.get(), &SeriesWindow::seriesEnded);
    ASSERT_EQ(QApplication::focusWidget(), Button("measure"));
    QTest::keyClick(Button("measure"), Qt::Key_Return);
    ASSERT_TRUE(ended.wait(kPatienceMilliseconds)) << "Return started no series";
    EXPECT_EQ(window_->Results().rows.size(), 5u);
}

// A new series starts on an empty table.
TEST_F(SeriesWindowTest, ASecondSeriesReplacesTheFirst) {
    Open(ShortSeries());
    MeasureToTheEnd();
    SeriesSettings fewer = ShortSeries();
    fewer.steps = 3;
    window_->Settings()->SetSettings(fewer);
    MeasureToTheEnd();
    EXPECT_EQ(window_->Table()->rowCount(), 3);
    EXPECT_EQ(window_->Results().rows.size(), 3u);
    EXPECT_EQ(window_->Times()->Measured(SearchCase::Best)->count(), 3);
}

TEST_F(SeriesWindowTest, SettingsThatMakeNoSeriesAreRefusedWithTheirReason) {
    SeriesSettings settings = ShortSeries();
    settings.smallest = 5000;
    settings.largest = 100;
    Open(settings);
    boxes_.ExpectBoxes();
    QSignalSpy steps(window_->Worker(), &SeriesWorker::stepMeasured);
    Button("measure")->click();
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].title, "Messreihe: Suchen auf Vorhandensein");
    EXPECT_EQ(boxes_.boxes()[0].text,
              "Die kleinste Dimension (5000) ist größer als die größte (100).");
    EXPECT_FALSE(window_->Worker()->IsRunning());
    EXPECT_TRUE(Button("measure")->isEnabled());
    EXPECT_EQ(steps.count(), 0);
}

// Closing the window, the question answered with "Verwerfen", stops its
// series, and the window can then go, its worker's thread with it.
TEST_F(SeriesWindowTest, ClosingDuringASeriesStopsIt) {
    SeriesSettings settings;
    settings.repetitions = 1000;
    Open(settings);
    QSignalSpy steps(window_->Worker(), &SeriesWorker::stepMeasured);
    QSignalSpy ended(window_.get(), &SeriesWindow::seriesEnded);
    Button("measure")->click();
    ASSERT_TRUE(steps.wait(kPatienceMilliseconds));
    boxes_.AnswerWith(QStringLiteral("Verwerfen"));
    window_->close();
    ASSERT_TRUE(ended.wait(kPatienceMilliseconds)) << "closing did not stop the series";
    EXPECT_LT(window_->Results().rows.size(), 25u);
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Abgebrochen: "))) << Status().toStdString();
    window_.reset();
}

// The buttons and every setting have access keys, no two alike.
TEST_F(SeriesWindowTest, AccessKeysAreUnique) {
    Open(SeriesSettings());
    QStringList keys;
    for (auto* label : window_->findChildren<QLabel*>()) {
        if (label->buddy()) keys << label->text().section('&', 1).left(1).toLower();
    }
    for (auto* button : window_->findChildren<QAbstractButton*>()) {
        if (button->text().contains('&')) keys << button->text().section('&', 1).left(1).toLower();
    }
    EXPECT_EQ(keys.size(), 15);
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), 15) << keys.join(' ').toStdString();
}

struct TimeRangeCase {
    const char* name;
    double fastest;
    double slowest;
};

void PrintTo(const TimeRangeCase& c, std::ostream* out) { *out << c.name; }

class TimeAxisTicks : public testing::TestWithParam<TimeRangeCase> {};

// From a best case's nanoseconds to a slow machine's milliseconds, the time
// axis's ticks read as plain numbers, never in a power-of-ten notation.
TEST_P(TimeAxisTicks, ReadAsPlainNumbers) {
    TimeChart chart;
    chart.Reset(SeriesSettings());
    std::vector<SeriesRow> rows(2);
    rows[0].dimension = 10;
    rows[1].dimension = 999999;
    for (const SearchCase c : kAllCases) {
        rows[0].Of(SearchAlgorithm::Linear, c).medianMicroseconds = GetParam().fastest;
        rows[1].Of(SearchAlgorithm::Linear, c).medianMicroseconds = GetParam().slowest;
    }
    chart.AddRows(rows);
    chart.resize(800, 500);
    chart.show();
    QTest::qWait(50);
    const QRegularExpression plain(QStringLiteral("^[0-9.,]+$"));
    const QRegularExpression power(QStringLiteral("[0-9][eE][+-]?[0-9]"));
    int ticks = 0;
    for (QGraphicsItem* item : chart.scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible()) continue;
        const QString shown = text->toPlainText();
        EXPECT_FALSE(power.match(shown).hasMatch()) << shown.toStdString();
        ticks += plain.match(shown).hasMatch() ? 1 : 0;
    }
    EXPECT_GE(ticks, 4);
}

INSTANTIATE_TEST_SUITE_P(Ranges, TimeAxisTicks,
                         testing::Values(TimeRangeCase{"nanoseconds", 0.002, 0.05},
                                         TimeRangeCase{"milliseconds", 0.002, 5000},
                                         TimeRangeCase{"slow_machine", 0.5, 50000}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
