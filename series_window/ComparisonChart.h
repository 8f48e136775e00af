#pragma once

#include <array>

#include "SeriesChartView.h"

// The mean comparisons of each measured case over the dimension, with the
// expected lines beside them: 1 for the best case, N for the worst, and for
// the average case the exact average over all positions of the array as
// filled beside (N+1)/2, the average for distinct values. Where all values
// are equal (N+1)/2 does not apply and is not drawn, and the average case's
// markers, which then lie on the best case's, are drawn open around them.
class ComparisonChart : public SeriesChartView {
    Q_OBJECT

public:
    explicit ComparisonChart(QWidget* parent = nullptr);

    // The measured line of a case, or none when the case is not measured.
    QXYSeries* Measured(SearchCase c) const { return measured_[CaseIndex(c)]; }
    QXYSeries* Expected(SearchCase c) const { return expected_[CaseIndex(c)]; }
    QXYSeries* ExactAverage() const { return exact_; }

protected:
    std::unique_ptr<SeriesChartView> Blank() const override;
    void MakeLines(const SeriesSettings& settings) override;
    void DrawRows(std::span<const SeriesRow> rows) override;

private:
    std::array<QXYSeries*, kCaseCount> measured_{};
    std::array<QXYSeries*, kCaseCount> expected_{};
    QXYSeries* exact_ = nullptr;
};
