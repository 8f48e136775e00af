#include "SeriesChartView.h"

#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <limits>

namespace {

constexpr int kPictureScale = 2;
constexpr qreal kMarkerSize = 7;

QAbstractAxis* NewAxis(bool logarithmic, const QString& title, const QString& labelFormat) {
    QAbstractAxis* axis = nullptr;
    if (logarithmic) {
        auto* log = new QLogValueAxis;
        log->setBase(10);
        log->setLabelFormat(labelFormat);
        axis = log;
    } else {
        auto* linear = new QValueAxis;
        linear->setLabelFormat(labelFormat);
        axis = linear;
    }
    axis->setTitleText(title);
    return axis;
}

// A range around low..high that a logarithmic axis shows with a margin of a
// quarter decade and a linear one from 0.
void SetRange(QAbstractAxis* axis, bool logarithmic, double low, double high) {
    if (logarithmic) {
        axis->setRange(low / 1.8, high * 1.8);
        return;
    }
    auto* linear = static_cast<QValueAxis*>(axis);
    linear->setRange(0, high > 0 ? high * 1.05 : 1);
    linear->applyNiceNumbers();
}

}  // namespace

SeriesChartView::SeriesChartView(const QString& title, QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    chart()->setTitle(title);
    chart()->setLocalizeNumbers(true);
    chart()->setLocale(QLocale(QLocale::German, QLocale::Germany));
    chart()->legend()->setAlignment(Qt::AlignBottom);
    setMinimumSize(420, 320);
}

QImage SeriesChartView::Picture() const {
    QImage picture(size() * kPictureScale, QImage::Format_ARGB32);
    picture.setDevicePixelRatio(kPictureScale);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const_cast<SeriesChartView*>(this)->render(&painter);
    return picture;
}

void SeriesChartView::Reset(bool logarithmic, const QString& valueTitle,
                            const QString& valueFormat) {
    chart()->removeAllSeries();
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    logarithmic_ = logarithmic;
    dimensionAxis_ = NewAxis(logarithmic, QStringLiteral("Dimension N"), QStringLiteral("%.0f"));
    valueAxis_ = NewAxis(logarithmic, valueTitle, valueFormat);
    chart()->addAxis(dimensionAxis_, Qt::AlignBottom);
    chart()->addAxis(valueAxis_, Qt::AlignLeft);
    lowDimension_ = lowValue_ = std::numeric_limits<double>::max();
    highDimension_ = highValue_ = 0;
}

QXYSeries* SeriesChartView::AddMeasured(const QString& name, const QColor& colour) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setColor(colour);
    series->setBorderColor(colour.darker(140));
    series->setMarkerSize(kMarkerSize);
    Attach(series);
    return series;
}

QXYSeries* SeriesChartView::AddExpected(const QString& name, const QColor& colour) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(colour.darker(160), 2, Qt::DashLine));
    Attach(series);
    return series;
}

void SeriesChartView::LeaveOutOfLegend(QXYSeries* series) {
    for (QLegendMarker* marker : chart()->legend()->markers(series)) marker->setVisible(false);
}

void SeriesChartView::Attach(QXYSeries* series) {
    chart()->addSeries(series);
    series->attachAxis(dimensionAxis_);
    series->attachAxis(valueAxis_);
}

void SeriesChartView::AddPoints(QXYSeries* series, QList<QPointF> points) {
    if (logarithmic_) points.removeIf([](const QPointF& p) { return p.y() <= 0; });
    for (const QPointF& p : points) {
        lowDimension_ = std::min(lowDimension_, p.x());
        highDimension_ = std::max(highDimension_, p.x());
        lowValue_ = std::min(lowValue_, p.y());
        highValue_ = std::max(highValue_, p.y());
    }
    series->append(points);
}

void SeriesChartView::ShowAllPoints() {
    if (highDimension_ <= 0) return;
    SetRange(dimensionAxis_, logarithmic_, lowDimension_, highDimension_);
    SetRange(valueAxis_, logarithmic_, lowValue_, highValue_);
}
