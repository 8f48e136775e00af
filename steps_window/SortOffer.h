#pragma once

#include <QFrame>

class QPushButton;

// Why the binary search waits, and the button "Feld sortieren" that sorts
// the array for it.
class SortOffer : public QFrame {
    Q_OBJECT

public:
    explicit SortOffer(int width, QWidget* parent = nullptr);

    QPushButton* Button() const { return sort_; }

signals:
    void sortAsked();

private:
    QPushButton* sort_;
};
