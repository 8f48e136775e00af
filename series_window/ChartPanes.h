#pragma once

#include <QWidget>

class QSplitter;
class QTabWidget;
class SeriesChartView;

// The two charts side by side where there is room for both, otherwise as two
// tabs, "Vergleiche" and "Laufzeit", one chart at a time at full width. The
// room both need grows with the charts' font size.
class ChartPanes : public QWidget {
    Q_OBJECT

public:
    // The width from which both charts stand side by side at the normal font
    // size; at twice the size, twice the width.
    static constexpr int kSideBySideWidth = 900;

    ChartPanes(SeriesChartView* comparisons, SeriesChartView* times, QWidget* parent = nullptr);

    bool SideBySide() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fit(int width);
    void Arrange(bool sideBySide);

    SeriesChartView* comparisons_;
    SeriesChartView* times_;
    QSplitter* side_;
    QTabWidget* tabs_;
};
