#pragma once

#include <array>

#include "SeriesChartView.h"

// The median time of each measured case over the dimension, in microseconds.
class TimeChart : public SeriesChartView {
    Q_OBJECT

public:
    explicit TimeChart(QWidget* parent = nullptr);

    QXYSeries* Measured(SearchCase c) const { return measured_[CaseIndex(c)]; }

protected:
    std::unique_ptr<SeriesChartView> Blank() const override;
    void MakeLines(const SeriesSettings& settings) override;
    void DrawRows(std::span<const SeriesRow> rows) override;

private:
    std::array<QXYSeries*, kCaseCount> measured_{};
};
