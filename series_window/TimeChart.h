#pragma once

#include <array>

#include "SeriesChartView.h"

// The median time of each measured search and case over the dimension, in
// microseconds; the binary search's markers drawn open.
class TimeChart : public SeriesChartView {
    Q_OBJECT

public:
    explicit TimeChart(QWidget* parent = nullptr);

    QXYSeries* Measured(SearchAlgorithm a, SearchCase c) const {
        return measured_[AlgorithmIndex(a)][CaseIndex(c)];
    }
    QXYSeries* Measured(SearchCase c) const { return Measured(SearchAlgorithm::Linear, c); }

protected:
    std::unique_ptr<SeriesChartView> Blank() const override;
    void MakeLines(const SeriesSettings& settings) override;
    void DrawRows(std::span<const SeriesRow> rows) override;

private:
    std::array<std::array<QXYSeries*, kCaseCount>, kAlgorithmCount> measured_{};
};
