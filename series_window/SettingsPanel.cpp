#include "SettingsPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "CaseGroup.h"
#include "FillCaptions.h"
#include "NamedControls.h"
#include "Utf8Text.h"
#include "ValueComboBox.h"

namespace {

constexpr std::array<Spacing, 2> kSpacings = {Spacing::Even, Spacing::Logarithmic};

// A combo box's entries are the table's choices in its order, both ways.
template <class Choice, std::size_t kCount>
Choice ChoiceAt(const std::array<Choice, kCount>& choices, const QComboBox* box) {
    return choices[static_cast<std::size_t>(box->currentIndex())];
}

template <class Choice, std::size_t kCount>
void ShowChoice(const std::array<Choice, kCount>& choices, QComboBox* box, Choice choice) {
    box->setCurrentIndex(
        static_cast<int>(std::find(choices.begin(), choices.end(), choice) - choices.begin()));
}

// The case boxes' captions with their access keys.
constexpr std::array<const char*, kCaseCount> kCaseCaptions = {"&bester Fall", "m&ittlerer Fall",
                                                               "s&chlechtester Fall"};
constexpr std::array<const char*, kCaseCount> kCaseNames = {"best", "average", "worst"};

}  // namespace

SettingsPanel::SettingsPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Einstellungen"), parent),
      algorithms_(new ValueComboBox),
      fill_(new ValueComboBox),
      fillNote_(new QLabel),
      spacing_(new ValueComboBox) {
    algorithms_->setObjectName(QStringLiteral("algorithms"));
    fill_->setObjectName(QStringLiteral("fill"));
    fillNote_->setObjectName(QStringLiteral("fillNote"));
    spacing_->setObjectName(QStringLiteral("spacing"));
    auto* form = new QFormLayout;
    for (const AlgorithmChoice choice : kAlgorithmChoices)
        algorithms_->addItem(Utf8Text(AlgorithmChoiceName(choice)));
    for (const FillKind fill : kFillKinds) fill_->addItem(Utf8Text(FillName(fill)));
    // Each search's and each fill's name shows whole, "Gleiche Elemente" the
    // longest: where the column is too narrow beside the labels, the box goes
    // below its label.
    algorithms_->setMinimumWidth(algorithms_->sizeHint().width());
    fill_->setMinimumWidth(fill_->sizeHint().width());
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(BuddyLabel(QStringLiteral("&Verfahren:"), algorithms_), algorithms_);
    form->addRow(BuddyLabel(kFillCaption, fill_), fill_);
    fillNote_->setWordWrap(true);
    form->addRow(fillNote_);
    sameValue_ =
        AddNumber(form, "sameValue", kFillValueCaption, std::numeric_limits<std::int32_t>::min(),
                  std::numeric_limits<std::int32_t>::max());
    smallest_ = AddNumber(form, "smallest", QStringLiteral("&Kleinste Dimension:"),
                          kSmallestDimension, kMaxDimension);
    largest_ = AddNumber(form, "largest", QStringLiteral("&Größte Dimension:"), kSmallestDimension,
                         kMaxDimension);
    steps_ =
        AddNumber(form, "steps", QStringLiteral("An&zahl der Schritte:"), kMinSteps, kMaxSteps);
    for (const Spacing spacing : kSpacings) spacing_->addItem(Utf8Text(SpacingName(spacing)));
    form->addRow(BuddyLabel(QStringLiteral("Abs&tand:"), spacing_), spacing_);
    repetitions_ = AddNumber(form, "repetitions", QStringLiteral("Wieder&holungen je Schritt:"),
                             kMinRepetitions, kMaxRepetitions);

    auto* caseLabel = new QLabel(QStringLiteral("Fälle:"));
    auto* caseGroup = new CaseGroup(caseLabel);
    auto* caseColumn = new QVBoxLayout(caseGroup);
    caseColumn->setContentsMargins(0, 0, 0, 0);
    for (std::size_t c = 0; c < kCaseCount; ++c) {
        cases_[c] = new QCheckBox(QString::fromUtf8(kCaseCaptions[c]));
        cases_[c]->setObjectName(QLatin1String(kCaseNames[c]));
        caseColumn->addWidget(cases_[c]);
    }
    // The cases below their caption, across the column, so that the longest
    // caption has room.
    form->addRow(caseLabel);
    form->addRow(caseGroup);
    setLayout(form);

    connect(algorithms_, &QComboBox::currentIndexChanged, this, &SettingsPanel::FollowFill);
    connect(fill_, &QComboBox::currentIndexChanged, this, &SettingsPanel::FollowFill);
    SetSettings(SeriesSettings());
}

QSpinBox* SettingsPanel::AddNumber(QFormLayout* form, const char* name, const QString& label,
                                   int minimum, int maximum) {
    QSpinBox* box = NamedNumber(name, minimum, maximum);
    form->addRow(BuddyLabel(label, box), box);
    return box;
}

SeriesSettings SettingsPanel::Settings() const {
    SeriesSettings settings;
    settings.algorithms = ChoiceAt(kAlgorithmChoices, algorithms_);
    settings.fill = ChoiceAt(kFillKinds, fill_);
    settings.sameValue = sameValue_->value();
    settings.smallest = smallest_->value();
    settings.largest = largest_->value();
    settings.steps = steps_->value();
    settings.spacing = ChoiceAt(kSpacings, spacing_);
    settings.repetitions = repetitions_->value();
    for (std::size_t c = 0; c < kCaseCount; ++c) settings.cases[c] = cases_[c]->isChecked();
    settings.seed = seed_;
    return settings;
}

void SettingsPanel::SetSettings(const SeriesSettings& settings) {
    ShowChoice(kAlgorithmChoices, algorithms_, settings.algorithms);
    ShowChoice(kFillKinds, fill_, settings.fill);
    sameValue_->setValue(settings.sameValue);
    smallest_->setValue(settings.smallest);
    largest_->setValue(settings.largest);
    steps_->setValue(settings.steps);
    ShowChoice(kSpacings, spacing_, settings.spacing);
    repetitions_->setValue(settings.repetitions);
    for (std::size_t c = 0; c < kCaseCount; ++c) cases_[c]->setChecked(settings.cases[c]);
    seed_ = settings.seed;
    FollowFill();
}

// The fill value counts only for "Gleiche Elemente"; the note shows only
// where the binary search is measured on another fill than the chosen one.
void SettingsPanel::FollowFill() {
    const FillKind fill = ChoiceAt(kFillKinds, fill_);
    sameValue_->setEnabled(fill == FillKind::SameValue);
    const std::optional<std::string> note =
        FillNote(ChoiceAt(kAlgorithmChoices, algorithms_), fill);
    fillNote_->setText(note ? Utf8Text(*note) : QString());
    fillNote_->setVisible(note.has_value());
}
