#pragma once

#include <QChartView>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPointF>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "series.h"

class QAbstractAxis;
class QXYSeries;

// A chart of figures over the dimension, with logarithmic axes for a
// logarithmic series and linear ones otherwise. Its two derived charts
// decide which lines it holds. It keeps the settings and rows it shows, so
// that a twin of any size can show the same.
class SeriesChartView : public QChartView {
    Q_OBJECT

public:
    explicit SeriesChartView(const QString& title, QWidget* parent = nullptr);

    // Empties the chart for a series with these settings.
    void Reset(const SeriesSettings& settings);
    // Adds the points of complete steps, in increasing dimension.
    void AddRows(std::span<const SeriesRow> rows);
    // Draws fonts, markers and lines at this multiple of their size.
    void SetScale(double scale);
    // A new chart, not shown, of the same kind with the same settings and
    // rows, at the normal size.
    std::unique_ptr<SeriesChartView> Twin() const;

    double Scale() const { return scale_; }
    // What the chart's series measures: its searches and cases.
    SeriesTable Measured() const { return MeasuredBy(settings_); }

    QAbstractAxis* DimensionAxis() const { return dimensionAxis_; }
    bool Logarithmic() const { return logarithmic_; }
    QAbstractAxis* ValueAxis() const { return valueAxis_; }

signals:
    // The fonts, markers and lines are drawn at another multiple of their size.
    void scaleChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A new chart of the derived kind, empty.
    virtual std::unique_ptr<SeriesChartView> Blank() const = 0;
    // Makes the lines for a series with these settings, after the axes.
    virtual void MakeLines(const SeriesSettings& settings) = 0;
    // Adds the points of rows to the lines.
    virtual void DrawRows(std::span<const SeriesRow> rows) = 0;

    // The axes of the values, the labels in the given printf form.
    void SetValueAxis(const QString& title, const QString& format);
    // Measured points, each marked with the case's shape, or a dashed line of
    // expected values; lines added later are drawn over those before.
    QXYSeries* AddMeasured(SearchCase c, const QString& name);
    QXYSeries* AddExpected(const QString& name, const QColor& colour,
                           Qt::PenStyle style = Qt::DashLine);
    // Draws a measured line's markers open and larger, so that markers below
    // them stay visible.
    void DrawOpen(QXYSeries* measured) const;
    // Adds a point of each row to a line, the row's figure over its
    // dimension, at once, as one change of the chart; nothing where there is
    // no line. A logarithmic axis can show no value of 0 or less; such a
    // point is left out.
    void AddFigure(QXYSeries* line, std::span<const SeriesRow> rows,
                   const std::function<double(const SeriesRow&)>& figure);

private:
    void Attach(QXYSeries* series);
    // Widens the axes to show every point added so far, with as many labels
    // on the dimension axis as fit side by side.
    void ShowAllPoints();
    void FitDimensionLabels();
    void FitLegend();
    void PutLegendInLinesBelow(const QFontMetricsF& metrics);
    void ScaleAxis(QAbstractAxis* axis) const;

    SeriesSettings settings_;
    std::vector<SeriesRow> rows_;
    QAbstractAxis* dimensionAxis_ = nullptr;
    QAbstractAxis* valueAxis_ = nullptr;
    bool logarithmic_ = false;
    double lowDimension_ = 0;
    double highDimension_ = 0;
    double lowValue_ = 0;
    double highValue_ = 0;
    int dimensionTicks_ = 6;
    double scale_ = 1;
    QFont baseLabelFont_;
    QFont baseAxisTitleFont_;
    QFont baseTitleFont_;
    QFont baseLegendFont_;
};
