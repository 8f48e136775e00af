#pragma once

#include <QGroupBox>

#include "search_case.h"

class QPushButton;
class QSpinBox;

// The searched number in the left column: typed, picked from the array,
// chosen so that the array does not hold it, or chosen by a case button.
class SearchPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit SearchPanel(QWidget* parent = nullptr);

    std::int32_t Number() const;
    // Shows a new searched number, which tells of it as typing does.
    void SetNumber(std::int32_t number);
    // Whether the next click on a cell picks its value.
    bool Picking() const;
    void StopPicking();

signals:
    void numberChanged();
    void caseAsked(SearchCase c);
    void pickingChanged(bool picking);

private:
    QSpinBox* number_;
    QPushButton* pick_;
};
