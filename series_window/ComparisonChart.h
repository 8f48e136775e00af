#pragma once

#include <array>
#include <span>

#include "SeriesChartView.h"
#include "series.h"

// The mean comparisons of each measured case over the dimension, with the
// expected lines beside them: 1 for the best case, (N+1)/2 for the average
// case and N for the worst.
class ComparisonChart : public SeriesChartView {
    Q_OBJECT

public:
    explicit ComparisonChart(QWidget* parent = nullptr);

    void Reset(Spacing spacing, const std::array<bool, kCaseCount>& cases);
    // Adds the points of complete steps, in increasing dimension.
    void AddRows(std::span<const SeriesRow> rows);

    // The measured line of a case, or none when the case is not measured.
    QXYSeries* Measured(SearchCase c) const { return measured_[CaseIndex(c)]; }
    QXYSeries* Expected(SearchCase c) const { return expected_[CaseIndex(c)]; }

private:
    std::array<QXYSeries*, kCaseCount> measured_{};
    std::array<QXYSeries*, kCaseCount> expected_{};
};
