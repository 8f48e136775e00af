#include "SettingsPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

#include "CaseGroup.h"
#include "Utf8Text.h"
#include "ValueComboBox.h"

namespace {

constexpr std::array<FillKind, 4> kFills = {FillKind::Random, FillKind::Ascending,
                                            FillKind::Descending, FillKind::SameValue};
constexpr std::array<Spacing, 2> kSpacings = {Spacing::Even, Spacing::Logarithmic};

// The case boxes' captions with their access keys.
constexpr std::array<const char*, kCaseCount> kCaseCaptions = {"&bester Fall", "m&ittlerer Fall",
                                                               "s&chlechtester Fall"};
constexpr std::array<const char*, kCaseCount> kCaseNames = {"best", "average", "worst"};

QLabel* Label(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

SettingsPanel::SettingsPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Einstellungen"), parent),
      fill_(new ValueComboBox),
      spacing_(new ValueComboBox) {
    fill_->setObjectName(QStringLiteral("fill"));
    spacing_->setObjectName(QStringLiteral("spacing"));
    auto* form = new QFormLayout;
    for (const FillKind fill : kFills) fill_->addItem(Utf8Text(FillName(fill)));
    form->addRow(Label(QStringLiteral("&Füllung:"), fill_), fill_);
    sameValue_ = AddNumber(form, "sameValue", QStringLiteral("Füll&wert:"),
                           std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max());
    smallest_ = AddNumber(form, "smallest", QStringLiteral("&Kleinste Dimension:"),
                          kSmallestDimension, kMaxDimension);
    largest_ = AddNumber(form, "largest", QStringLiteral("&Größte Dimension:"), kSmallestDimension,
                         kMaxDimension);
    steps_ =
        AddNumber(form, "steps", QStringLiteral("An&zahl der Schritte:"), kMinSteps, kMaxSteps);
    for (const Spacing spacing : kSpacings) spacing_->addItem(Utf8Text(SpacingName(spacing)));
    form->addRow(Label(QStringLiteral("Abs&tand:"), spacing_), spacing_);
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
    form->addRow(caseLabel, caseGroup);
    setLayout(form);

    connect(fill_, &QComboBox::currentIndexChanged, this, &SettingsPanel::FollowFill);
    SetSettings(SeriesSettings());
}

QSpinBox* SettingsPanel::AddNumber(QFormLayout* form, const char* name, const QString& label,
                                   int minimum, int maximum) {
    auto* box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setGroupSeparatorShown(false);
    box->setAlignment(Qt::AlignRight);
    form->addRow(Label(label, box), box);
    return box;
}

SeriesSettings SettingsPanel::Settings() const {
    SeriesSettings settings;
    settings.fill = kFills[static_cast<std::size_t>(fill_->currentIndex())];
    settings.sameValue = sameValue_->value();
    settings.smallest = smallest_->value();
    settings.largest = largest_->value();
    settings.steps = steps_->value();
    settings.spacing = kSpacings[static_cast<std::size_t>(spacing_->currentIndex())];
    settings.repetitions = repetitions_->value();
    for (std::size_t c = 0; c < kCaseCount; ++c) settings.cases[c] = cases_[c]->isChecked();
    settings.seed = seed_;
    return settings;
}

void SettingsPanel::SetSettings(const SeriesSettings& settings) {
    fill_->setCurrentIndex(static_cast<int>(settings.fill));
    sameValue_->setValue(settings.sameValue);
    smallest_->setValue(settings.smallest);
    largest_->setValue(settings.largest);
    steps_->setValue(settings.steps);
    spacing_->setCurrentIndex(static_cast<int>(settings.spacing));
    repetitions_->setValue(settings.repetitions);
    for (std::size_t c = 0; c < kCaseCount; ++c) cases_[c]->setChecked(settings.cases[c]);
    seed_ = settings.seed;
    FollowFill();
}

// The fill value counts only for "Gleiche Elemente".
void SettingsPanel::FollowFill() {
    sameValue_->setEnabled(kFills[static_cast<std::size_t>(fill_->currentIndex())] ==
                           FillKind::SameValue);
}
