#pragma once

#include <QGroupBox>
#include <vector>

#include "search_algorithm.h"
#include "search_case.h"

class QComboBox;
class QPushButton;
class QSpinBox;

// The search in the left column: the method ("Verfahren": the linear
// search, the binary search, or both side by side) and the searched number,
// typed, picked from the array, chosen so that the array does not hold it,
// or chosen by a case button.
class SearchPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit SearchPanel(QWidget* parent = nullptr);

    std::int32_t Number() const;
    // The searches chosen, the linear one first.
    std::vector<SearchAlgorithm> Algorithms() const;
    // Shows a new searched number, which tells of it as typing does.
    void SetNumber(std::int32_t number);
    // Whether the next click on a cell picks its value.
    bool Picking() const;
    void StopPicking();

signals:
    void numberChanged();
    void caseAsked(SearchCase c);
    void notHeldAsked();
    void algorithmsChanged();
    void pickingChanged(bool picking);

private:
    QComboBox* method_;
    QSpinBox* number_;
    QPushButton* pick_;
};
