#include "ChartPicture.h"

#include <QBuffer>
#include <QGraphicsLayout>
#include <QPainter>
#include <QSvgGenerator>

#include "SeriesChartView.h"

namespace {

// A twin of the chart at the saved size, laid out but never on screen.
std::unique_ptr<SeriesChartView> LaidOutTwin(const SeriesChartView& chart) {
    std::unique_ptr<SeriesChartView> twin = chart.Twin();
    twin->setAttribute(Qt::WA_DontShowOnScreen);
    twin->setMinimumSize(kSavedChartSize);
    twin->resize(kSavedChartSize);
    twin->show();
    twin->chart()->layout()->activate();
    return twin;
}

void Paint(SeriesChartView& twin, QPaintDevice& device) {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    twin.scene()->render(&painter, QRectF(QPointF(0, 0), kSavedChartSize),
                         QRectF(QPointF(0, 0), kSavedChartSize));
}

}  // namespace

QImage ChartPicture(const SeriesChartView& chart) {
    const std::unique_ptr<SeriesChartView> twin = LaidOutTwin(chart);
    QImage picture(kSavedChartSize * kSavedChartDensity, QImage::Format_ARGB32);
    picture.setDevicePixelRatio(kSavedChartDensity);
    picture.fill(Qt::white);
    Paint(*twin, picture);
    return picture;
}

QByteArray ChartSvg(const SeriesChartView& chart) {
    const std::unique_ptr<SeriesChartView> twin = LaidOutTwin(chart);
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(kSavedChartSize);
    svg.setViewBox(QRect(QPoint(0, 0), kSavedChartSize));
    svg.setTitle(twin->chart()->title());
    Paint(*twin, svg);
    return buffer.data();
}
