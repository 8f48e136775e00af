#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTableWidgetItem>
#include <QTest>
#include <QXYSeries>
#include <optional>
#include <string>

#include "ComparisonChart.h"
#include "ResultsTable.h"
#include "SettingsPanel.h"
#include "StatusTexts.h"
#include "TimeChart.h"
#include "active_window.h"
#include "expected_counts.h"
#include "series_window_fixture.h"

namespace {

constexpr SearchAlgorithm kLinear = SearchAlgorithm::Linear;
constexpr SearchAlgorithm kBinary = SearchAlgorithm::Binary;

class SearchChoice : public SeriesWindowFixture {
protected:
    QComboBox* Choice() const {
        return window_->findChild<QComboBox*>(QStringLiteral("algorithms"));
    }
    QComboBox* Fill() const { return window_->findChild<QComboBox*>(QStringLiteral("fill")); }
    QLabel* Note() const { return window_->findChild<QLabel*>(QStringLiteral("fillNote")); }

    static SeriesSettings Both(SeriesSettings settings) {
        settings.algorithms = AlgorithmChoice::Both;
        return settings;
    }
};

// "Verfahren" offers the linear search, the binary one and both, in that
// order, and the settings follow the entry chosen, both ways.
TEST_F(SearchChoice, OffersTheThreeChoicesAndGivesTheSettings) {
    Open(ShortSeries());
    QComboBox* choice = Choice();
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->itemText(0), "Lineare Suche");
    EXPECT_EQ(choice->itemText(1), "Binäre Suche");
    EXPECT_EQ(choice->itemText(2), "Beide");
    EXPECT_EQ(choice->currentIndex(), 0);
    // Each entry shows whole.
    QApplication::processEvents();
    EXPECT_GE(choice->width(), choice->sizeHint().width());
    for (int entry = 0; entry < 3; ++entry) {
        choice->setCurrentIndex(entry);
        EXPECT_EQ(window_->Settings()->Settings().algorithms,
                  kAlgorithmChoices[static_cast<std::size_t>(entry)]);
    }
    window_->Settings()->SetSettings(Both(ShortSeries()));
    EXPECT_EQ(choice->currentText(), "Beide");
}

// Alt+V takes the focus to the choice, whose label names it for a screen
// reader, and the arrow keys go through its entries.
TEST_F(SearchChoice, AltVTakesTheFocusThereAndTheArrowKeysChoose) {
    Open(ShortSeries());
    ASSERT_TRUE(ShowActive(*window_, Button("measure")));
    QTest::keyClick(window_.get(), Qt::Key_V, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), Choice()) << "Alt+V did not reach \"Verfahren\"";
    QTest::keyClick(Choice(), Qt::Key_Down);
    EXPECT_EQ(Choice()->currentText(), "Binäre Suche");
    QTest::keyClick(Choice(), Qt::Key_Down);
    EXPECT_EQ(window_->Settings()->Settings().algorithms, AlgorithmChoice::Both);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Choice());
    EXPECT_EQ(accessible->text(QAccessible::Name), "Beide");
    QStringList labels;
    for (const auto& label : accessible->relations(QAccessible::Label))
        labels << label.first->text(QAccessible::Name);
    EXPECT_TRUE(labels.contains(QStringLiteral("Verfahren:"))) << labels.join('|').toStdString();
}

// Below the fill, the window says why the binary search runs on the
// ascending fill where another is chosen, and says nothing otherwise.
TEST_F(SearchChoice, SaysWhereTheBinarySearchRunsOnTheAscendingFillInstead) {
    Open(ShortSeries());
    struct Case {
        AlgorithmChoice choice;
        FillKind fill;
    };
    for (const Case c : {Case{AlgorithmChoice::Linear, FillKind::Random},
                         Case{AlgorithmChoice::Binary, FillKind::Random},
                         Case{AlgorithmChoice::Both, FillKind::Descending},
                         Case{AlgorithmChoice::Both, FillKind::Ascending},
                         Case{AlgorithmChoice::Binary, FillKind::SameValue},
                         Case{AlgorithmChoice::Linear, FillKind::SameValue}}) {
        SeriesSettings settings = ShortSeries();
        settings.algorithms = c.choice;
        settings.fill = c.fill;
        window_->Settings()->SetSettings(settings);
        const std::optional<std::string> note = FillNote(c.choice, c.fill);
        SCOPED_TRACE(Choice()->currentText().toStdString() + ", " +
                     Fill()->currentText().toStdString());
        EXPECT_EQ(Note()->isVisible(), note.has_value());
        EXPECT_EQ(Note()->text().toStdString(), note.value_or(""));
    }
    // The note follows the boxes as the user changes them.
    Choice()->setCurrentIndex(0);
    Fill()->setCurrentIndex(0);
    EXPECT_FALSE(Note()->isVisible());
    Choice()->setCurrentIndex(2);
    EXPECT_TRUE(Note()->isVisible());
    EXPECT_TRUE(Note()->text().contains("„Zufallszahlen“")) << Note()->text().toStdString();
}

// While a series runs the choice cannot change; after it, it can.
TEST_F(SearchChoice, IsDisabledWhileASeriesRuns) {
    Open(Both(LongSeries()));
    EXPECT_TRUE(Choice()->isEnabled());
    MeasureAndCancel();
    EXPECT_TRUE(Choice()->isEnabled());
    QSignalSpy steps(window_->Worker(), &SeriesWorker::stepMeasured);
    Button("measure")->click();
    ASSERT_TRUE(window_->Worker()->IsRunning());
    EXPECT_FALSE(Choice()->isEnabled());
    ASSERT_TRUE(ShowActive(*window_));
    QTest::keyClick(window_.get(), Qt::Key_V, Qt::AltModifier);
    EXPECT_NE(QApplication::focusWidget(), Choice()) << "Alt+V reached the choice while running";
    QSignalSpy ended(window_.get(), &SeriesWindow::seriesEnded);
    Button("cancel")->click();
    ASSERT_TRUE(ended.wait(kPatienceMilliseconds)) << "the series did not stop";
    EXPECT_TRUE(Choice()->isEnabled());
}

// A series of both searches: each chart holds both searches' cases, the
// binary search's named after it and drawn open; the comparisons beside the
// expected lines N and ⌊log₂ N⌋ + 1; the table's headers name the search.
TEST_F(SearchChoice, BothSearchesAreDrawnBesideTheirExpectedLines) {
    Open(Both(ShortSeries()));
    MeasureToTheEnd();
    const SeriesTable& table = window_->Results();
    ASSERT_EQ(table.rows.size(), 5u);
    ComparisonChart* comparisons = window_->Comparisons();
    TimeChart* times = window_->Times();
    for (const SearchAlgorithm a : kAllAlgorithms) {
        for (const SearchCase c : kAllCases) {
            SCOPED_TRACE(std::string(AlgorithmName(a)) + ", " + std::string(CaseName(c)));
            QXYSeries* counted = comparisons->Measured(a, c);
            QXYSeries* timed = times->Measured(a, c);
            ASSERT_NE(counted, nullptr);
            ASSERT_NE(timed, nullptr);
            EXPECT_EQ(counted->name(),
                      QString::fromStdString(std::string(CaseName(c)) +
                                             (a == kBinary ? " (binär)" : " (linear)")));
            EXPECT_EQ(timed->name(), counted->name());
            ASSERT_EQ(counted->count(), 5);
            for (int i = 0; i < 5; ++i) {
                const SeriesRow& row = table.rows[static_cast<std::size_t>(i)];
                EXPECT_EQ(counted->at(i), QPointF(row.dimension, row.Of(a, c).meanComparisons));
            }
        }
    }
    QXYSeries* logarithm = comparisons->Expected(kBinary, SearchCase::Worst);
    QXYSeries* linear = comparisons->Expected(kLinear, SearchCase::Worst);
    ASSERT_NE(logarithm, nullptr);
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(logarithm->name(), "erwartet: ⌊log₂ N⌋ + 1");
    EXPECT_EQ(comparisons->Expected(kBinary, SearchCase::Best), nullptr)
        << "the line 1 is drawn twice";
    ASSERT_NE(comparisons->Expected(kLinear, SearchCase::Best), nullptr);
    for (int i = 0; i < 5; ++i) {
        const std::int32_t n = table.rows[static_cast<std::size_t>(i)].dimension;
        EXPECT_EQ(logarithm->at(i), QPointF(n, FloorLog2(n) + 1));
        EXPECT_EQ(linear->at(i), QPointF(n, n));
        EXPECT_EQ(
            table.rows[static_cast<std::size_t>(i)].Of(kBinary, SearchCase::Worst).mostComparisons,
            FloorLog2(n) + 1);
    }
    for (SeriesChartView* chart :
         {static_cast<SeriesChartView*>(comparisons), static_cast<SeriesChartView*>(times)}) {
        const QString description =
            QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Description);
        EXPECT_TRUE(description.contains("ein Punkt je Schritt, Suche und Fall."))
            << description.toStdString();
        EXPECT_TRUE(description.contains("Binäre Suche, schlechtester Fall von "))
            << description.toStdString();
    }
    ResultsTable* results = window_->Table();
    EXPECT_EQ(results->horizontalHeaderItem(1)->text(),
              "Lineare\nSuche\nbester\nFall\nVergleiche\n(Mittelwert)");
    EXPECT_EQ(results->horizontalHeaderItem(5)->text(),
              "Binäre\nSuche\nbester\nFall\nVergleiche\n(Mittelwert)");
    EXPECT_TRUE(window_->findChild<QLabel*>(QStringLiteral("timing"))
                    ->text()
                    .contains("ns je Vergleich der linearen Suche"));
}

// The binary search alone draws 1 itself, and no line of the linear search.
TEST_F(SearchChoice, TheBinarySearchAloneDrawsItsOwnExpectedLines) {
    SeriesSettings settings = ShortSeries();
    settings.algorithms = AlgorithmChoice::Binary;
    Open(settings);
    MeasureToTheEnd();
    ComparisonChart* comparisons = window_->Comparisons();
    EXPECT_EQ(comparisons->Measured(kLinear, SearchCase::Best), nullptr);
    EXPECT_EQ(comparisons->ExactAverage(), nullptr);
    ASSERT_NE(comparisons->Expected(kBinary, SearchCase::Best), nullptr);
    EXPECT_EQ(comparisons->Expected(kBinary, SearchCase::Best)->name(), "erwartet: 1");
    ASSERT_NE(comparisons->Expected(kBinary, SearchCase::Worst), nullptr);
    EXPECT_EQ(comparisons->Measured(kBinary, SearchCase::Average)->name(),
              "mittlerer Fall (binär)");
}

}  // namespace
