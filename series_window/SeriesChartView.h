#pragma once

#include <QChartView>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>

class QAbstractAxis;
class QXYSeries;

// A chart of figures over the dimension, with logarithmic axes for a
// logarithmic series and linear ones otherwise. Its two derived charts
// decide which lines it holds.
class SeriesChartView : public QChartView {
    Q_OBJECT

public:
    explicit SeriesChartView(const QString& title, QWidget* parent = nullptr);

    // The chart as a picture at twice its size on screen, for saving.
    QImage Picture() const;

    QAbstractAxis* DimensionAxis() const { return dimensionAxis_; }
    QAbstractAxis* ValueAxis() const { return valueAxis_; }

protected:
    // Empties the chart and gives it new axes of the given kind, the values'
    // labels in the given printf form.
    void Reset(bool logarithmic, const QString& valueTitle, const QString& valueFormat);
    // Keeps a line out of the legend.
    void LeaveOutOfLegend(QXYSeries* series);
    // Measured points, each marked, or a dashed line of expected values;
    // lines added later are drawn over those before.
    QXYSeries* AddMeasured(const QString& name, const QColor& colour);
    QXYSeries* AddExpected(const QString& name, const QColor& colour);
    // Adds points to a line at once, as one change of the chart. A
    // logarithmic axis can show no value of 0 or less; such a point is left
    // out.
    void AddPoints(QXYSeries* series, QList<QPointF> points);
    // Widens the axes to show every point added so far.
    void ShowAllPoints();

private:
    void Attach(QXYSeries* series);

    QAbstractAxis* dimensionAxis_ = nullptr;
    QAbstractAxis* valueAxis_ = nullptr;
    bool logarithmic_ = false;
    double lowDimension_ = 0;
    double highDimension_ = 0;
    double lowValue_ = 0;
    double highValue_ = 0;
};
