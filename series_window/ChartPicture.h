#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class SeriesChartView;

// A saved chart's size in device-independent pixels, fit for a worksheet or
// a slide, and the density of its PNG picture: twice the screen's.
inline constexpr QSize kSavedChartSize(800, 500);
inline constexpr int kSavedChartDensity = 2;

// The whole chart (title, both axes, legend and every point) laid out anew
// at the saved size, whatever size it has on screen: as a picture of
// kSavedChartDensity times the pixels, and as SVG.
QImage ChartPicture(const SeriesChartView& chart);
QByteArray ChartSvg(const SeriesChartView& chart);
