#pragma once

#include <QGroupBox>
#include <array>

#include "series.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QSpinBox;

// The left column's settings of a series, each with its German label, and
// below the fill why the binary search is measured on another fill where the
// chosen one is not ascending.
class SettingsPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit SettingsPanel(QWidget* parent = nullptr);

    // The settings as the controls show them; a start value only when one was
    // set, since the window draws anew for every series otherwise.
    SeriesSettings Settings() const;
    void SetSettings(const SeriesSettings& settings);

private:
    QSpinBox* AddNumber(QFormLayout* form, const char* name, const QString& label, int minimum,
                        int maximum);
    void FollowFill();

    QComboBox* algorithms_;
    QComboBox* fill_;
    QLabel* fillNote_;
    QSpinBox* sameValue_;
    QSpinBox* smallest_;
    QSpinBox* largest_;
    QSpinBox* steps_;
    QComboBox* spacing_;
    QSpinBox* repetitions_;
    std::array<QCheckBox*, kCaseCount> cases_{};
    std::optional<std::uint32_t> seed_;
};
