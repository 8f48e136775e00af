#pragma once

#include <QGroupBox>
#include <optional>
#include <vector>

#include "array_setup.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class ValueComboBox;

// The array's set-up in the left column: the dimension, the fill with its
// value, and the start value of the random draws; or, as the fill "Eigene
// Werte", the values the teacher types. A bad entry is refused with one
// sentence that names it, and the array shown stays as it is.
class SetupPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit SetupPanel(QWidget* parent = nullptr);

    ArraySetup Setup() const;
    // The teacher's own values, once taken, while "Eigene Werte" is chosen.
    std::optional<std::vector<std::int32_t>> Own() const;

signals:
    // The set-up has changed, or a fresh fill is asked for.
    void fillAsked();
    // The typed values were refused, for the reason given.
    void ownRefused(const QString& reason);

private:
    void LayOutOwnRow();
    void FollowChoices();
    void TakeOwn();
    bool OwnChosen() const;

    QSpinBox* dimension_;
    ValueComboBox* fill_;
    QSpinBox* sameValue_;
    QCheckBox* seeded_;
    QSpinBox* seed_;
    QPushButton* refill_;
    QLineEdit* ownText_;
    QPushButton* takeOwn_;
    QLabel* ownError_;
    QWidget* ownRow_;
    std::optional<std::vector<std::int32_t>> own_;
};
