#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QXYSeries>
#include <vector>

#include "ChartPanes.h"
#include "ComparisonChart.h"
#include "ResultsTable.h"
#include "TimeChart.h"
#include "active_window.h"
#include "series_window_fixture.h"

namespace {

using SeriesKeyboard = SeriesWindowFixture;

TEST_F(SeriesKeyboard, TabShiftTabAndCtrlTabLeaveTheTable) {
    Open(ShortSeries());
    MeasureToTheEnd();
    struct Key {
        const char* name;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Key key : {Key{"Tab", Qt::NoModifier}, Key{"Shift+Tab", Qt::ShiftModifier},
                          Key{"Ctrl+Tab", Qt::ControlModifier}}) {
        ASSERT_TRUE(ShowActive(*window_, window_->Table()));
        QTest::keyClick(window_->Table(), Qt::Key_Tab, key.modifiers);
        EXPECT_NE(QApplication::focusWidget(), window_->Table())
            << key.name << " stayed in the table";
    }
}

// Tab goes from control to control; no frame around them takes a stop.
TEST_F(SeriesKeyboard, TabStopsOnlyAtControls) {
    Open(ShortSeries());
    auto* fill = window_->findChild<QComboBox*>(QStringLiteral("fill"));
    ASSERT_TRUE(ShowActive(*window_, fill));
    for (int press = 0; press < 30; ++press) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(qobject_cast<QAbstractScrollArea*>(focus) != nullptr &&
                      qobject_cast<QAbstractItemView*>(focus) == nullptr &&
                      qobject_cast<QGraphicsView*>(focus) == nullptr,
                  false)
            << "a Tab stop at a " << focus->metaObject()->className();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

TEST_F(SeriesKeyboard, ReturnInANumberBoxStartsTheSeries) {
    Open(ShortSeries());
    auto* steps = window_->findChild<QSpinBox*>(QStringLiteral("steps"));
    ASSERT_TRUE(ShowActive(*window_, steps));
    QSignalSpy ended(window_.get(), &SeriesWindow::seriesEnded);
    QTest::keyClick(steps, Qt::Key_Return);
    ASSERT_TRUE(ended.wait(kPatienceMilliseconds)) << "Return in the number box started no series";
    EXPECT_EQ(window_->Results().rows.size(), 5u);
}

// Return on "Messen" starts the series; a second Return a moment later
// lands elsewhere than "Abbrechen" and leaves it running; Escape stops it.
TEST_F(SeriesKeyboard, ASecondReturnDoesNotCancelButEscapeDoes) {
    Open(LongSeries());
    ASSERT_TRUE(ShowActive(*window_, Button("measure")));
    QSignalSpy steps(window_->Worker(), &SeriesWorker::stepMeasured);
    QSignalSpy ended(window_.get(), &SeriesWindow::seriesEnded);
    QTest::keyClick(Button("measure"), Qt::Key_Return);
    ASSERT_TRUE(window_->Worker()->IsRunning());
    EXPECT_NE(QApplication::focusWidget(), Button("cancel"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(steps.wait(kPatienceMilliseconds)) << "no step was measured";
    EXPECT_TRUE(window_->Worker()->IsRunning()) << "the second Return ended the series";
    EXPECT_EQ(ended.count(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(ended.wait(kPatienceMilliseconds)) << "Escape did not stop the series";
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Abgebrochen: "))) << Status().toStdString();
}

// While a series runs the table and the charts show each measured step once,
// in order, however many refreshes fall between the steps: each shows the
// first of the steps measured, the charts, shown on the turns after the
// table, no more of them than the table; at the end all of them.
TEST_F(SeriesKeyboard, EveryShowingHoldsOneRowAndOnePointPerMeasuredStep) {
    Open(LongSeries());
    QSignalSpy steps(window_->Worker(), &SeriesWorker::stepMeasured);
    QSignalSpy ended(window_.get(), &SeriesWindow::seriesEnded);
    Button("measure")->click();
    const auto expectFirstSteps = [this](const QXYSeries& points, int rows) {
        ASSERT_LE(points.count(), rows) << points.name().toStdString();
        for (int i = 0; i < points.count(); ++i) {
            EXPECT_EQ(points.at(i).x(), window_->Table()->item(i, 0)->text().toInt())
                << points.name().toStdString() << ", point " << i;
        }
    };
    // At least eight showings, and on until two steps are measured, which a
    // loaded machine may take longer for than eight showings.
    const QDeadlineTimer patience(kPatienceMilliseconds);
    for (int showing = 0; showing < 8 || (steps.count() < 2 && !patience.hasExpired()); ++showing) {
        QTest::qWait(45);
        ResultsTable* table = window_->Table();
        const int rows = table->rowCount();
        ASSERT_LE(static_cast<qsizetype>(rows), steps.count());
        for (int r = 1; r < rows; ++r) {
            EXPECT_LT(table->item(r - 1, 0)->text().toInt(), table->item(r, 0)->text().toInt())
                << "rows " << r - 1 << " and " << r;
        }
        for (const SearchCase c : kAllCases) {
            expectFirstSteps(*window_->Comparisons()->Measured(c), rows);
            expectFirstSteps(*window_->Times()->Measured(c), rows);
        }
    }
    EXPECT_GE(steps.count(), 2) << "too few steps to show several refreshes";
    Button("cancel")->click();
    ASSERT_TRUE(ended.wait(kPatienceMilliseconds));
    const auto measured = static_cast<int>(window_->Results().rows.size());
    EXPECT_EQ(window_->Table()->rowCount(), measured);
    for (const SearchCase c : kAllCases) {
        EXPECT_EQ(window_->Comparisons()->Measured(c)->count(), measured);
        EXPECT_EQ(window_->Times()->Measured(c)->count(), measured);
    }
}

TEST_F(SeriesKeyboard, AfterASeriesTheTableShowsItsFirstRow) {
    SeriesSettings settings = ShortSeries();
    settings.largest = 3000;
    settings.steps = 120;
    settings.repetitions = 1;
    Open(settings);
    MeasureToTheEnd();
    QScrollBar* scroll = window_->Table()->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0) << "the table needs no scrolling";
    EXPECT_EQ(scroll->value(), 0);
}

TEST_F(SeriesKeyboard, TheTimingLineNamesTheClocksCostAndTheSlope) {
    Open(ShortSeries());
    MeasureToTheEnd();
    const QString timing = window_->findChild<QLabel*>(QStringLiteral("timing"))->text();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Messaufwand je Messung: \\d+,\\d{3} µs, abgezogen; "
                                          "Auflösung der Uhr: \\d+,\\d{3} µs\\.\\n"
                                          "ns je Vergleich \\(Steigung des schlechtesten Falls\\): "
                                          "\\d+,\\d{3}$"))
            .match(timing)
            .hasMatch())
        << timing.toStdString();
}

// Where all values are equal, finding any of them takes one comparison: the
// exact average lies on the best case, (N+1)/2 is left out, and the average
// case's open markers leave the best case's visible.
TEST_F(SeriesKeyboard, SameValuesDrawOnlyTheLinesThatApply) {
    SeriesSettings settings = ShortSeries();
    settings.fill = FillKind::SameValue;
    Open(settings);
    MeasureToTheEnd();
    ComparisonChart* chart = window_->Comparisons();
    EXPECT_EQ(chart->Expected(SearchCase::Average), nullptr);
    ASSERT_NE(chart->ExactAverage(), nullptr);
    for (const QPointF& point : chart->ExactAverage()->points()) EXPECT_EQ(point.y(), 1);
    auto* average = static_cast<QScatterSeries*>(chart->Measured(SearchCase::Average));
    auto* best = static_cast<QScatterSeries*>(chart->Measured(SearchCase::Best));
    EXPECT_EQ(average->color().alpha(), 0);
    EXPECT_GT(average->markerSize(), best->markerSize());
    EXPECT_EQ(best->color().alpha(), 255);
    EXPECT_NE(chart->Expected(SearchCase::Best), nullptr);
}

std::vector<SeriesRow> Rows(int first, int count) {
    std::vector<SeriesRow> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) rows[static_cast<std::size_t>(i)].dimension = first + i;
    return rows;
}

// The table follows the newest row until the user scrolls elsewhere, by the
// scroll bar or by Ctrl+Home, and again once the user scrolls back down.
TEST(ResultsTableFollowing, FollowsTheNewestRowUntilTheUserScrolls) {
    ResultsTable table;
    table.resize(500, 200);
    table.show();
    table.Reset(SeriesTable());
    QScrollBar* scroll = table.verticalScrollBar();
    table.AddRows(Rows(10, 40));
    ASSERT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), scroll->maximum());

    QTest::keyClick(&table, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(scroll->value(), 0);
    table.AddRows(Rows(50, 10));
    EXPECT_EQ(scroll->value(), 0) << "Ctrl+Home was undone";

    scroll->setValue(scroll->maximum());
    table.AddRows(Rows(60, 10));
    EXPECT_EQ(scroll->value(), scroll->maximum());

    scroll->setValue(3);
    table.AddRows(Rows(70, 10));
    EXPECT_EQ(scroll->value(), 3);
}

// Ctrl++ and Ctrl+= (the same key without Shift on many keyboards) each go
// a step up in "Schriftgröße", Ctrl+- a step down.
TEST_F(SeriesKeyboard, CtrlPlusAndCtrlEqualsEnlargeCtrlMinusMakesSmaller) {
    Open(ShortSeries());
    ASSERT_TRUE(ShowActive(*window_, window_->Table()));
    auto* fontSize = window_->findChild<QComboBox*>(QStringLiteral("fontSize"));
    struct Press {
        const char* name;
        Qt::Key key;
        int step;
    };
    for (const Press& press : {Press{"Ctrl++", Qt::Key_Plus, 1}, Press{"Ctrl+=", Qt::Key_Equal, 1},
                               Press{"Ctrl+-", Qt::Key_Minus, -1}}) {
        const int before = fontSize->currentIndex();
        QTest::keyClick(window_->Table(), press.key, Qt::ControlModifier);
        EXPECT_EQ(fontSize->currentIndex(), before + press.step) << press.name;
    }
}

// The table's header grows with "Schriftgröße" as its cells do.
TEST_F(SeriesKeyboard, TheTablesHeaderIsScaledWithTheFontSize) {
    Open(ShortSeries());
    MeasureToTheEnd();
    QHeaderView* header = window_->Table()->horizontalHeader();
    const double normal = header->font().pointSizeF();
    const int normalHeight = header->sizeHint().height();
    auto* fontSize = window_->findChild<QComboBox*>(QStringLiteral("fontSize"));
    fontSize->setCurrentIndex(fontSize->count() - 1);
    EXPECT_DOUBLE_EQ(header->font().pointSizeF(), 2 * normal);
    EXPECT_DOUBLE_EQ(header->font().pointSizeF(), window_->Table()->font().pointSizeF());
    EXPECT_GT(header->sizeHint().height(), normalHeight * 3 / 2);
}

// The two charts stand side by side from 900 pixels of width, below that
// they are tabs.
TEST(ChartPanesWidth, ChartsStandSideBySideFrom900Pixels) {
    auto* comparisons = new ComparisonChart;
    auto* times = new TimeChart;
    ChartPanes panes(comparisons, times);
    panes.show();
    for (const auto& [width, sideBySide] :
         {std::pair{700, false}, std::pair{800, false}, std::pair{899, false}, std::pair{900, true},
          std::pair{1400, true}, std::pair{850, false}}) {
        panes.resize(width, 500);
        QCoreApplication::processEvents();
        EXPECT_EQ(panes.SideBySide(), sideBySide) << width << " pixels";
        auto* tabs = panes.findChild<QTabWidget*>(QStringLiteral("chartTabs"));
        EXPECT_EQ(tabs->count(), sideBySide ? 0 : 2) << width << " pixels";
    }
}

}  // namespace
