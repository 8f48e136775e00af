#pragma once

#include <QGroupBox>

#include "array_setup.h"

class QCheckBox;
class ValueComboBox;
class QPushButton;
class QSpinBox;

// The array's set-up in the left column: the dimension, the fill with its
// value, and the start value of the random draws.
class SetupPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit SetupPanel(QWidget* parent = nullptr);

    ArraySetup Setup() const;

signals:
    // The set-up has changed, or a fresh fill is asked for.
    void fillAsked();

private:
    void FollowChoices();

    QSpinBox* dimension_;
    ValueComboBox* fill_;
    QSpinBox* sameValue_;
    QCheckBox* seeded_;
    QSpinBox* seed_;
    QPushButton* refill_;
};
