#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <iostream>
#include <vector>

#include "ComparisonChart.h"
#include "ResultsTable.h"
#include "TimeChart.h"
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

// From 1366 pixels wide, the table's columns fit without scrolling.
TEST_F(SeriesWindowFits, TheTablesColumnsFitFrom1366Wide) {
    if (Screen().width() < 1366) GTEST_SKIP() << "narrower than 1366";
    ResultsTable* table = window_->Table();

    EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
}

}  // namespace
