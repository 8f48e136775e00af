#pragma once

#include <QTableWidget>
#include <array>
#include <span>

#include "series.h"

// The table of a series as the window shows it: the columns and cells of
// the series' own table, one row per complete step.
class ResultsTable : public QTableWidget {
    Q_OBJECT

public:
    explicit ResultsTable(QWidget* parent = nullptr);

    void Reset(const std::array<bool, kCaseCount>& cases);
    // Adds one line per complete step.
    void AddRows(std::span<const SeriesRow> rows);

private:
    std::array<bool, kCaseCount> cases_ = {true, true, true};
};
