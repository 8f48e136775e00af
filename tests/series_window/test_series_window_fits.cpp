#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <iostream>
#include <vector>

#include "ComparisonChart.h"
#include "ResultsTable.h"
#include "TimeChart.h"
#include "active_window.h"
#include "series_window_fixture.h"

// Run on the offscreen platform with screens of 1024 x 768, 1280 x 720 and
// 1366 x 768 (see CMakeLists.txt): the window after a series over the whole
// range of dimensions, whose axis labels are the widest.

namespace {

// The labels below a chart's plot area: the dimension axis' numbers.
std::vector<QRectF> DimensionLabels(SeriesChartView* chart) {
    const QRectF plot = chart->chart()->plotArea();
    const QRegularExpression number(QStringLiteral("^[0-9.]+$"));
    std::vector<QRectF> labels;
    for (QGraphicsItem* item : chart->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || !number.match(text->toPlainText()).hasMatch()) continue;
        const QRectF box = text->sceneBoundingRect();
        if (box.top() >= plot.bottom() - 1) labels.push_back(box);
    }
    return labels;
}

class SeriesWindowFits : public SeriesWindowFixture {
protected:
    void SetUp() override {
        SeriesSettings settings;
        settings.repetitions = 1;
        settings.seed = 11;
        Open(settings);
        MeasureToTheEnd();
        QApplication::processEvents();
    }

    QRect Screen() const { return window_->screen()->availableGeometry(); }
};

TEST_F(SeriesWindowFits, TheWholeWindowIsOnTheScreen) {
    const QRect frame = window_->frameGeometry();
    std::cout << "screen " << Screen().width() << " x " << Screen().height() << ": window "
              << frame.width() << " x " << frame.height() << " framed, at " << frame.x() << ", "
              << frame.y() << '\n';
    EXPECT_TRUE(Screen().contains(frame));
    EXPECT_TRUE(window_->rect().contains(QRect(QPoint(0, 0), window_->minimumSizeHint())));
}

TEST_F(SeriesWindowFits, BothChartsLieInTheWindowWithTheirAxesLabelledApart) {
    auto* tabs = window_->findChild<QTabWidget*>(QStringLiteral("chartTabs"));
    for (SeriesChartView* chart : {static_cast<SeriesChartView*>(window_->Comparisons()),
                                   static_cast<SeriesChartView*>(window_->Times())}) {
        const std::string name = chart->chart()->title().toStdString();
        if (tabs->isVisible()) tabs->setCurrentWidget(chart);
        // The chart lays its axes out anew over a few rounds of events.
        QTest::qWait(100);
        ASSERT_TRUE(chart->isVisible()) << name;
        const QRect inWindow(chart->mapTo(window_.get(), QPoint(0, 0)), chart->size());
        EXPECT_TRUE(window_->rect().contains(inWindow)) << name;
        const std::vector<QRectF> labels = DimensionLabels(chart);
        EXPECT_GE(labels.size(), 2u) << name;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_TRUE(QRectF(chart->rect()).contains(labels[i])) << name << ": a label is cut";
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                EXPECT_FALSE(labels[i].intersects(labels[j]))
                    << name << ": two dimension labels overlap";
            }
        }
    }
}

// As tabs, only the chart of the current tab is shown, so the other one
// takes no focus unseen; side by side, both are.
TEST_F(SeriesWindowFits, NoChartTakesTheFocusWhileHidden) {
    auto* tabs = window_->findChild<QTabWidget*>(QStringLiteral("chartTabs"));
    QWidget* comparisons = window_->Comparisons();
    QWidget* times = window_->Times();
    if (!tabs->isVisible()) {
        EXPECT_TRUE(comparisons->isVisible());
        EXPECT_TRUE(times->isVisible());
        return;
    }
    for (QWidget* shown : {comparisons, times}) {
        tabs->setCurrentWidget(shown);
        QWidget* hidden = shown == comparisons ? times : comparisons;
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(hidden->isVisible());
        QWidget* focus = window_.get();
        for (int press = 0; press < 40; ++press) {
            focus = focus->nextInFocusChain();
            if (focus->isVisible() && focus->isEnabled() && (focus->focusPolicy() & Qt::TabFocus)) {
                EXPECT_NE(focus, hidden);
            }
        }
    }
}

// Ctrl++ up to the largest "Schriftgröße" makes the tick labels at least
// 24 pixels high, for the back of the room, and the window still fits;
// Ctrl+- goes back a step.
TEST_F(SeriesWindowFits, CtrlPlusMakesTickLabelsReadableFromTheBackOfTheRoom) {
    ASSERT_TRUE(ShowActive(*window_, window_->Table()));
    auto* fontSize = window_->findChild<QComboBox*>(QStringLiteral("fontSize"));
    const double tableFont = window_->Table()->font().pointSizeF();
    const std::vector<QRectF> normal = DimensionLabels(window_->Comparisons());
    ASSERT_FALSE(normal.empty());
    EXPECT_LT(normal.front().height(), 24) << "the labels need no larger font";
    for (int press = 0; press < 6; ++press)
        QTest::keyClick(window_->Table(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(fontSize->currentIndex(), fontSize->count() - 1);
    EXPECT_EQ(fontSize->currentText(), "200 %");
    EXPECT_DOUBLE_EQ(window_->Table()->font().pointSizeF(), 2 * tableFont);
    auto* tabs = window_->findChild<QTabWidget*>(QStringLiteral("chartTabs"));
    for (SeriesChartView* chart : {static_cast<SeriesChartView*>(window_->Comparisons()),
                                   static_cast<SeriesChartView*>(window_->Times())}) {
        if (tabs->isVisible()) tabs->setCurrentWidget(chart);
        QTest::qWait(100);
        const std::vector<QRectF> labels = DimensionLabels(chart);
        ASSERT_FALSE(labels.empty());
        for (const QRectF& label : labels) EXPECT_GE(label.height(), 24);
        std::cout << "largest font: dimension labels " << labels.front().height() << " px high\n";
    }
    EXPECT_TRUE(Screen().contains(window_->frameGeometry()));
    QTest::keyClick(window_->Table(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(fontSize->currentIndex(), fontSize->count() - 2);
}

// The texts a chart draws: the axes' labels and titles, the legend's entries
// and the chart's own title, as rectangles in the chart view, with the text.
struct ChartText {
    QString text;
    QRectF box;
};

std::vector<ChartText> ChartTexts(SeriesChartView* chart) {
    std::vector<ChartText> texts;
    for (QGraphicsItem* item : chart->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty()) continue;
        const QRectF scene = text->sceneBoundingRect();
        texts.push_back({text->toPlainText(), chart->mapFromScene(scene).boundingRect()});
    }
    return texts;
}

// What is wrong with a chart's texts: each one cut by the chart's edge,
// shortened with an ellipsis or over another.
std::vector<std::string> TextProblems(SeriesChartView* chart) {
    const std::vector<ChartText> texts = ChartTexts(chart);
    std::vector<std::string> problems;
    if (texts.size() < 6) problems.push_back("only " + std::to_string(texts.size()) + " texts");
    const QRectF view(chart->rect());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string text(1, '"');
        text += texts[i].text.toStdString();
        text += '"';
        if (!view.contains(texts[i].box)) problems.push_back(text + " is cut");
        if (texts[i].text.contains(QStringLiteral("...")) || texts[i].text.contains(QChar(0x2026)))
            problems.push_back(text + " is shortened");
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (!texts[i].box.intersects(texts[j].box)) continue;
            std::string overlap = text;
            overlap += " and ";
            overlap += texts[j].text.toStdString();
            overlap += " overlap";
            problems.push_back(overlap);
        }
    }
    return problems;
}

// At every "Schriftgröße" each chart's texts lie whole inside the chart, none
// shortened with an ellipsis, none over another: the legend in one line
// below the chart, in a column at its right or in lines below it, as the
// room needs; the dimension axis labelled every decade or every few. The
// chart lays itself out anew over some rounds of events, which a loaded
// machine takes longer for: the test waits, with a bound, for a layout
// without fault.
TEST_F(SeriesWindowFits, NoChartTextIsCutOrOverlapsAtAnyFontSize) {
    auto* fontSize = window_->findChild<QComboBox*>(QStringLiteral("fontSize"));
    auto* tabs = window_->findChild<QTabWidget*>(QStringLiteral("chartTabs"));
    for (int index = 0; index < fontSize->count(); ++index) {
        fontSize->setCurrentIndex(index);
        const std::string size = fontSize->currentText().toStdString();
        for (SeriesChartView* chart : {static_cast<SeriesChartView*>(window_->Comparisons()),
                                       static_cast<SeriesChartView*>(window_->Times())}) {
            const std::string name = chart->chart()->title().toStdString() + " at " + size;
            if (tabs->isVisible()) tabs->setCurrentWidget(chart);
            QTest::qWait(100);
            const bool settled = QTest::qWaitFor([&] { return TextProblems(chart).empty(); }, 3000);
            if (settled) continue;
            for (const std::string& problem : TextProblems(chart))
                ADD_FAILURE() << name << ": " << problem;
        }
    }
}

// The time chart's ticks each read as their own value, down to the best
// case's nanoseconds: no two alike, none rounded to 0 on the logarithmic axis.
TEST_F(SeriesWindowFits, TheTimeAxisTicksReadAsTheirValues) {
    auto* tabs = window_->findChild<QTabWidget*>(QStringLiteral("chartTabs"));
    SeriesChartView* chart = window_->Times();
    if (tabs->isVisible()) tabs->setCurrentWidget(chart);
    QTest::qWait(100);
    const QRectF plot = chart->mapFromScene(chart->chart()->plotArea()).boundingRect();
    const QRegularExpression number(QStringLiteral("^[0-9.,]+$"));
    QStringList ticks;
    for (const ChartText& text : ChartTexts(chart)) {
        if (text.box.right() <= plot.left() + 1 && number.match(text.text).hasMatch())
            ticks << text.text;
    }
    ASSERT_GE(ticks.size(), 3) << ticks.join(QStringLiteral(" ")).toStdString();
    EXPECT_EQ(QSet<QString>(ticks.begin(), ticks.end()).size(), ticks.size())
        << ticks.join(QStringLiteral(" ")).toStdString();
    for (const QString& tick : ticks)
        EXPECT_NE(QLocale(QLocale::German).toDouble(tick), 0.0) << tick.toStdString();
}

// Every choice of the fill box shows whole in the settings column,
// "Gleiche Elemente" the longest.
TEST_F(SeriesWindowFits, TheFillBoxShowsEveryChoiceWhole) {
    auto* fill = window_->findChild<QComboBox*>(QStringLiteral("fill"));
    for (int choice = 0; choice < fill->count(); ++choice) {
        fill->setCurrentIndex(choice);
        QStyleOptionComboBox option;
        option.initFrom(fill);
        option.editable = fill->isEditable();
        option.currentText = fill->currentText();
        const QRect field = fill->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, fill);
        EXPECT_GE(field.width(), fill->fontMetrics().horizontalAdvance(fill->currentText()))
            << fill->currentText().toStdString() << " is cut";
    }
}

// From 1366 pixels wide, the table's columns fit without scrolling.
TEST_F(SeriesWindowFits, TheTablesColumnsFitFrom1366Wide) {
    if (Screen().width() < 1366) GTEST_SKIP() << "narrower than 1366";
    ResultsTable* table = window_->Table();

    EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
}

}  // namespace
