#pragma once

#include <QTableWidget>
#include <array>
#include <span>

#include "series.h"

// The table of a series as the window shows it: the overview columns of the
// series' own table, one row per complete step, the fewest and most
// comparisons in each mean's tool tip, each case's header marked with its
// colour and shape and, where both searches are measured, naming its search. While a series runs it
// follows the newest row until the user scrolls it elsewhere. Tab, Shift+Tab and Ctrl+Tab leave it.
class ResultsTable : public QTableWidget {
    Q_OBJECT

public:
    explicit ResultsTable(QWidget* parent = nullptr);

    // Empties the table for a series that measures the searches and cases
    // that `measured` names.
    void Reset(const SeriesTable& measured);
    // Adds one line per complete step.
    void AddRows(std::span<const SeriesRow> rows);
    // Draws the text at this multiple of its size.
    void SetScale(double scale);
    // Shows the first row, as after a series.
    void ShowFirstRow();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FollowScrolling(int value);

    // The searches and cases measured, without rows.
    SeriesTable measured_;
    bool following_ = true;
    bool scrolling_ = false;
    QFont baseFont_;
};
