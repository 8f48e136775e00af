#include "SeriesChartView.h"

#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "CaseStyle.h"
#include "ChartTexts.h"
#include "Utf8Text.h"

namespace {

constexpr qreal kMarkerSize = 9;
// How much larger an open marker is drawn.
constexpr qreal kOpenMarkerGrowth = 1.8;
// A logarithmic axis reaches this factor beyond the values.
constexpr double kLogMargin = 1.8;
// At most so many ticks on a linear axis.
constexpr int kValueTicks = 6;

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

// The ticks of a linear axis from 0: a round step (1, 2, 2.5 or 5 times a
// power of ten) such that at most maxTicks ticks reach high, the last tick
// the first at or above it, so that the axis ends near the largest value.
void SetLinearRange(QValueAxis* axis, double high, int maxTicks) {
    if (high <= 0) high = 1;
    const double raw = high / std::max(1, maxTicks - 1);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * magnitude;
    for (const double round : {1.0, 2.0, 2.5, 5.0}) {
        if (round * magnitude >= raw) {
            step = round * magnitude;
            break;
        }
    }
    const int intervals = std::max(1, static_cast<int>(std::ceil(high / step - 1e-9)));
    axis->setRange(0, intervals * step);
    axis->setTickCount(intervals + 1);
}

QFont Scaled(QFont font, double scale) {
    font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

// A logarithmic axis shows low..high with a margin of a quarter decade, a
// linear one from 0 to a round value near high.
void SetRange(QAbstractAxis* axis, bool logarithmic, double low, double high, int maxTicks) {
    if (logarithmic) {
        axis->setRange(low / kLogMargin, high * kLogMargin);
        return;
    }
    SetLinearRange(static_cast<QValueAxis*>(axis), high, maxTicks);
}

}  // namespace

SeriesChartView::SeriesChartView(const QString& title, QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    chart()->setTitle(title);
    chart()->setLocalizeNumbers(true);
    chart()->setLocale(QLocale(QLocale::German, QLocale::Germany));
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    setMinimumSize(260, 220);
    const QValueAxis probe;
    baseLabelFont_ = probe.labelsFont();
    baseAxisTitleFont_ = probe.titleFont();
    baseTitleFont_ = chart()->titleFont();
    baseLegendFont_ = chart()->legend()->font();
    connect(chart(), &QChart::plotAreaChanged, this, &SeriesChartView::FitDimensionLabels);
}

void SeriesChartView::Reset(const SeriesSettings& settings) {
    settings_ = settings;
    rows_.clear();
    chart()->removeAllSeries();
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    logarithmic_ = settings.spacing == Spacing::Logarithmic;
    dimensionAxis_ =
        NewAxis(logarithmic_, QString::fromUtf8(kDimensionAxisTitle), QStringLiteral("%.0f"));
    ScaleAxis(dimensionAxis_);
    chart()->addAxis(dimensionAxis_, Qt::AlignBottom);
    valueAxis_ = nullptr;
    lowDimension_ = lowValue_ = std::numeric_limits<double>::max();
    highDimension_ = highValue_ = 0;
    MakeLines(settings);
    FitLegend();
}

void SeriesChartView::AddRows(std::span<const SeriesRow> rows) {
    rows_.insert(rows_.end(), rows.begin(), rows.end());
    DrawRows(rows);
    ShowAllPoints();
}

void SeriesChartView::SetScale(double scale) {
    scale_ = scale;
    chart()->setTitleFont(Scaled(baseTitleFont_, scale));
    chart()->legend()->setFont(Scaled(baseLegendFont_, scale));
    const std::vector<SeriesRow> rows = std::move(rows_);
    Reset(settings_);
    AddRows(rows);
    emit scaleChanged();
}

void SeriesChartView::ScaleAxis(QAbstractAxis* axis) const {
    axis->setLabelsFont(Scaled(baseLabelFont_, scale_));
    axis->setTitleFont(Scaled(baseAxisTitleFont_, scale_));
}

std::unique_ptr<SeriesChartView> SeriesChartView::Twin() const {
    std::unique_ptr<SeriesChartView> twin = Blank();
    twin->Reset(settings_);
    twin->AddRows(rows_);
    return twin;
}

void SeriesChartView::SetValueAxis(const QString& title, const QString& format) {
    valueAxis_ = NewAxis(logarithmic_, title, format);
    ScaleAxis(valueAxis_);
    chart()->addAxis(valueAxis_, Qt::AlignLeft);
}

QXYSeries* SeriesChartView::AddMeasured(SearchCase c, const QString& name) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setColor(CaseColour(c));
    series->setBorderColor(CaseColour(c).darker(150));
    series->setMarkerShape(CaseShape(c));
    series->setMarkerSize(kMarkerSize * scale_);
    Attach(series);
    return series;
}

QXYSeries* SeriesChartView::AddExpected(const QString& name, const QColor& colour,
                                        Qt::PenStyle style) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(colour, 2 * scale_, style));
    Attach(series);
    return series;
}

void SeriesChartView::DrawOpen(QXYSeries* measured) const {
    auto* scatter = static_cast<QScatterSeries*>(measured);
    scatter->setBorderColor(scatter->color().darker(120));
    scatter->setColor(Qt::transparent);
    scatter->setMarkerSize(scatter->markerSize() * kOpenMarkerGrowth);
    QPen pen = scatter->pen();
    pen.setWidthF(2 * scale_);
    scatter->setPen(pen);
}

void SeriesChartView::Attach(QXYSeries* series) {
    chart()->addSeries(series);
    series->attachAxis(dimensionAxis_);
    series->attachAxis(valueAxis_);
}

void SeriesChartView::AddFigure(QXYSeries* line, std::span<const SeriesRow> rows,
                                const std::function<double(const SeriesRow&)>& figure) {
    if (!line) return;
    QList<QPointF> points;
    for (const SeriesRow& row : rows)
        points.append({static_cast<double>(row.dimension), figure(row)});
    if (logarithmic_) points.removeIf([](const QPointF& p) { return p.y() <= 0; });
    for (const QPointF& p : points) {
        lowDimension_ = std::min(lowDimension_, p.x());
        highDimension_ = std::max(highDimension_, p.x());
        lowValue_ = std::min(lowValue_, p.y());
        highValue_ = std::max(highValue_, p.y());
    }
    line->append(points);
}

void SeriesChartView::ShowAllPoints() {
    if (highDimension_ <= 0) return;
    FitDimensionLabels();
    SetRange(dimensionAxis_, logarithmic_, lowDimension_, highDimension_, dimensionTicks_);
    SetRange(valueAxis_, logarithmic_, lowValue_, highValue_, kValueTicks);
}

void SeriesChartView::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    FitLegend();
    ShowAllPoints();
}

namespace {

// The room a legend entry takes: its text, the marker and the gaps.
double EntryWidth(const QFontMetricsF& metrics, const QString& label) {
    return metrics.horizontalAdvance(label) + 4 * metrics.height();
}

// Qt Charts' own margins around the plot.
const QMargins kChartMargins(20, 20, 20, 20);

// The width Qt Charts gives an entry of a legend laid out in lines: its text
// with the text's margins, the widest marker of the legend and the gaps
// beside it (3 + marker + 4 + 3 before the text, 3 after), with some pixels
// to spare.
double WrappedEntryWidth(const QFontMetricsF& metrics, const QString& label, double marker) {
    return metrics.horizontalAdvance(label) + marker + 24;
}

}  // namespace

// The legend in one line below the chart where its entries fit there, else
// in a column at its right, which Qt Charts gives at most 40 % of the width;
// where neither holds the entries whole, in as many lines below the chart as
// they need, the chart's lower margin made room for them. No entry is cut
// short.
void SeriesChartView::FitLegend() {
    QLegend* legend = chart()->legend();
    const QFontMetricsF metrics(legend->font());
    double line = 0;
    double widest = 0;
    for (QLegendMarker* marker : legend->markers()) {
        line += EntryWidth(metrics, marker->label());
        widest = std::max(widest, EntryWidth(metrics, marker->label()));
    }
    if (line < width() * 0.9 || widest < width() * 0.35) {
        if (!legend->isAttachedToChart()) legend->attachToChart();
        chart()->setMargins(kChartMargins);
        legend->setAlignment(line < width() * 0.9 ? Qt::AlignBottom : Qt::AlignRight);
        return;
    }
    PutLegendInLinesBelow(metrics);
}

// Entries go left to right; after each, a new line begins where one more
// entry as wide as it would run past the right edge, as Qt Charts lays out
// a legend of its own placing.
void SeriesChartView::PutLegendInLinesBelow(const QFontMetricsF& metrics) {
    QLegend* legend = chart()->legend();
    const double room = width() - 2 * kChartMargins.left();
    // Qt Charts draws a line's marker 1.5 times half the text's height wide.
    const double marker =
        std::max(kMarkerSize * kOpenMarkerGrowth * scale_, 1.5 * std::floor(metrics.height() / 2));
    const QList<QLegendMarker*> markers = legend->markers();
    int lines = 1;
    double x = 0;
    for (qsizetype i = 0; i < markers.size(); ++i) {
        const double entry = WrappedEntryWidth(metrics, markers[i]->label(), marker);
        x += entry;
        if (x + entry > room && i + 1 < markers.size()) {
            ++lines;
            x = 0;
        }
    }
    const double height = lines * metrics.height() * 1.6;
    legend->detachFromChart();
    legend->setBackgroundVisible(false);
    legend->setAlignment(Qt::AlignTop);
    legend->setGeometry(QRectF(kChartMargins.left(),
                               this->height() - height - kChartMargins.bottom(), room, height));
    QMargins margins = kChartMargins;
    margins.setBottom(kChartMargins.bottom() + static_cast<int>(height));
    chart()->setMargins(margins);
}

// The labels of the dimension axis each get the room of the widest one and
// a gap of two characters: a logarithmic axis labels every decade, or every
// second or third where the chart is narrow; a linear one has fewer ticks.
void SeriesChartView::FitDimensionLabels() {
    if (highDimension_ <= 0) return;
    const QFontMetricsF metrics(dimensionAxis_->labelsFont());
    const QString widest = chart()->locale().toString(qRound64(highDimension_ * kLogMargin));
    const double label = metrics.horizontalAdvance(widest) + 2 * metrics.averageCharWidth();
    const double room =
        chart()->plotArea().width() > 0 ? chart()->plotArea().width() : width() * 0.75;
    const int fitting = std::max(2, static_cast<int>(room / label));
    if (logarithmic_) {
        // The axis shows the powers of 10^stride between its ends.
        const double low = std::log10(lowDimension_ / kLogMargin);
        const double high = std::log10(highDimension_ * kLogMargin);
        const auto labels = [low, high](int stride) {
            return std::floor(high / stride) - std::ceil(low / stride) + 1;
        };
        int stride = 1;
        while (labels(stride) > fitting && stride < 6) ++stride;
        auto* log = static_cast<QLogValueAxis*>(dimensionAxis_);
        if (log->base() != std::pow(10.0, stride)) log->setBase(std::pow(10.0, stride));
        return;
    }
    if (dimensionTicks_ == std::min(fitting, kValueTicks)) return;
    dimensionTicks_ = std::min(fitting, kValueTicks);
    SetLinearRange(static_cast<QValueAxis*>(dimensionAxis_), highDimension_, dimensionTicks_);
}
