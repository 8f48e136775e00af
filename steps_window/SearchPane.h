#pragma once

#include <QWidget>

#include "stepper.h"

class ArrayView;
class PseudocodeList;
class QFormLayout;
class QLabel;
class QScrollArea;

// One search as the window shows it: its name and count above, the array
// with its cells marked in the middle, and beside it the pseudocode, the
// variables (the linear search's Position, the binary search's Links,
// Rechts and Mitte; Wert dort, Gesucht and Vergleiche bisher for both) and
// the answer. The first pane's controls keep plain object names, the second
// pane's, which shows the binary search beside the linear one, end in "2".
class SearchPane : public QWidget {
    Q_OBJECT

public:
    explicit SearchPane(int index, QWidget* parent = nullptr);

    ArrayView* Array() const { return view_; }
    PseudocodeList* Pseudocode() const { return code_; }

    // Positions 0..N-1 of the test array have new values, or the search is
    // another.
    void ArrayChanged(const Stepper& stepper);
    // The search has moved: the cells, the line, the variables, the answer.
    void Show(const Stepper& stepper);
    // Scrolls the array so that the cell is in sight.
    void Reveal(int position);
    // The array's frame in the cursor's blue while the array has the focus.
    void ShowArrayFocus(bool focused);

private:
    // The object name of one of the pane's controls.
    QString Named(const QString& name) const;
    QLabel* Variable(const QString& caption, const char* name);
    QWidget* CodeColumn();
    void ShowVariables(const Stepper& stepper);

    int index_;
    QLabel* title_;
    ArrayView* view_;
    QScrollArea* scroll_;
    PseudocodeList* code_;
    QFormLayout* form_ = nullptr;
    QLabel* left_ = nullptr;
    QLabel* right_ = nullptr;
    QLabel* middle_ = nullptr;
    QLabel* position_ = nullptr;
    QLabel* value_ = nullptr;
    QLabel* searched_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* answer_ = nullptr;
};
