#pragma once

#include <array>
#include <span>

#include "SeriesChartView.h"
#include "series.h"

// The median time of each measured case over the dimension, in microseconds.
class TimeChart : public SeriesChartView {
    Q_OBJECT

public:
    explicit TimeChart(QWidget* parent = nullptr);

    void Reset(Spacing spacing, const std::array<bool, kCaseCount>& cases);
    // Adds the points of complete steps, in increasing dimension.
    void AddRows(std::span<const SeriesRow> rows);

    QXYSeries* Measured(SearchCase c) const { return measured_[CaseIndex(c)]; }

private:
    std::array<QXYSeries*, kCaseCount> measured_{};
};
