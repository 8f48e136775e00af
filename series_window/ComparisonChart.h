#pragma once

#include <array>

#include "SeriesChartView.h"

// The mean comparisons of each measured search and case over the dimension,
// with the expected lines beside them: 1 for the best case of either search;
// for the linear search N for the worst case and, for the average case, the
// exact average over all positions of the array as filled beside (N+1)/2,
// the average for distinct values; for the binary search ⌊log₂ N⌋ + 1 for
// the worst case. Where all values are equal (N+1)/2 does not apply and is
// not drawn, and the linear average case's markers, which then lie on the
// best case's, are drawn open around them. The binary search's markers are
// drawn open, around the linear search's where they meet.
class ComparisonChart : public SeriesChartView {
    Q_OBJECT

public:
    explicit ComparisonChart(QWidget* parent = nullptr);

    // The measured line of a search's case, or none when it is not measured.
    QXYSeries* Measured(SearchAlgorithm a, SearchCase c) const {
        return measured_[AlgorithmIndex(a)][CaseIndex(c)];
    }
    QXYSeries* Measured(SearchCase c) const { return Measured(SearchAlgorithm::Linear, c); }
    // The expected line of a search's case; the best case's one line is the
    // linear search's where it is measured.
    QXYSeries* Expected(SearchAlgorithm a, SearchCase c) const {
        return expected_[AlgorithmIndex(a)][CaseIndex(c)];
    }
    QXYSeries* Expected(SearchCase c) const { return Expected(SearchAlgorithm::Linear, c); }
    // The linear search's exact average.
    QXYSeries* ExactAverage() const { return exact_; }

protected:
    std::unique_ptr<SeriesChartView> Blank() const override;
    void MakeLines(const SeriesSettings& settings) override;
    void DrawRows(std::span<const SeriesRow> rows) override;

private:
    void MakeLinearLines(const SeriesSettings& settings, const SeriesTable& measured);
    void MakeBinaryLines(const SeriesSettings& settings, const SeriesTable& measured);

    std::array<std::array<QXYSeries*, kCaseCount>, kAlgorithmCount> measured_{};
    std::array<std::array<QXYSeries*, kCaseCount>, kAlgorithmCount> expected_{};
    QXYSeries* exact_ = nullptr;
};
