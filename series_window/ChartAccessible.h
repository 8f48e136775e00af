#pragma once

#include <QAccessibleWidget>

class SeriesChartView;

// A chart as assistive technology sees it: named by its title and
// described by what it shows and where its numbers are to be read.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(SeriesChartView* view);

    QString text(QAccessible::Text t) const override;
};
