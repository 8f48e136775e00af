#include "ChartPanes.h"

#include <QResizeEvent>
#include <QSplitter>
#include <QStackedLayout>
#include <QTabWidget>

#include "SeriesChartView.h"

ChartPanes::ChartPanes(SeriesChartView* comparisons, SeriesChartView* times, QWidget* parent)
    : QWidget(parent),
      comparisons_(comparisons),
      times_(times),
      side_(new QSplitter(Qt::Horizontal)),
      tabs_(new QTabWidget) {
    tabs_->setObjectName(QStringLiteral("chartTabs"));
    side_->setChildrenCollapsible(false);
    auto* layout = new QStackedLayout(this);
    layout->addWidget(side_);
    layout->addWidget(tabs_);
    Arrange(true);
    connect(comparisons_, &SeriesChartView::scaleChanged, this, [this] { Fit(width()); });
}

bool ChartPanes::SideBySide() const { return comparisons_->parentWidget() == side_; }

void ChartPanes::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Fit(event->size().width());
}

void ChartPanes::Fit(int width) {
    const bool wide = width >= kSideBySideWidth * comparisons_->Scale();
    if (wide != SideBySide()) Arrange(wide);
}

void ChartPanes::Arrange(bool sideBySide) {
    auto* layout = static_cast<QStackedLayout*>(this->layout());
    if (sideBySide) {
        tabs_->clear();
        side_->addWidget(comparisons_);
        side_->addWidget(times_);
        side_->setStretchFactor(0, 1);
        side_->setStretchFactor(1, 1);
        side_->setSizes({side_->width() / 2, side_->width() / 2});
        layout->setCurrentWidget(side_);
        comparisons_->show();
        times_->show();
        return;
    }
    // The tabs show the chart of the current tab alone: a chart shown on a
    // hidden tab would take the focus unseen.
    tabs_->addTab(comparisons_, QStringLiteral("Vergleiche"));
    tabs_->addTab(times_, QStringLiteral("Laufzeit"));
    layout->setCurrentWidget(tabs_);
}
