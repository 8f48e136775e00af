#pragma once

#include <array>

#include "SeriesChartView.h"

// The mean comparisons of each measured case over the dimension, with the
// expected lines beside them: 1 for the best case, (N+1)/2 for the average
// case and N for the worst.
class ComparisonChart : public SeriesChartView {
    Q_OBJECT

public:
    explicit ComparisonChart(QWidget* parent = nullptr);

    // The measured line of a case, or none when the case is not measured.
    QXYSeries* Measured(SearchCase c) const { return measured_[CaseIndex(c)]; }
    QXYSeries* Expected(SearchCase c) const { return expected_[CaseIndex(c)]; }

protected:
    std::unique_ptr<SeriesChartView> Blank() const override;
    void MakeLines(const SeriesSettings& settings) override;
    void DrawRows(std::span<const SeriesRow> rows) override;

private:
    std::array<QXYSeries*, kCaseCount> measured_{};
    std::array<QXYSeries*, kCaseCount> expected_{};
};
