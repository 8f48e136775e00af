#include "SetupPanel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <limits>

#include "NamedControls.h"
#include "OwnKeys.h"
#include "Utf8Text.h"
#include "ValueComboBox.h"

namespace {

constexpr std::int32_t kLargestInteger = std::numeric_limits<std::int32_t>::max();

QLabel* Label(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

SetupPanel::SetupPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Feld"), parent),
      dimension_(ConfirmedNumber("dimension", kSmallestStepDimension, kLargestStepDimension)),
      fill_(new ValueComboBox),
      sameValue_(
          ConfirmedNumber("sameValue", std::numeric_limits<std::int32_t>::min(), kLargestInteger)),
      seeded_(new QCheckBox(QStringLiteral("S&tartwert:"))),
      seed_(ConfirmedNumber("seed", 0, kLargestInteger)),
      refill_(NamedButton(QStringLiteral("Feld neu fü&llen"), "refill")) {
    fill_->setObjectName(QStringLiteral("fill"));
    OwnKeys::KeepFor(fill_);
    seeded_->setObjectName(QStringLiteral("seeded"));
    for (const FillKind fill : kFillKinds) {
        fill_->addItem(Utf8Text(FillName(fill)));
    }
    dimension_->setValue(ArraySetup().dimension);
    seed_->setAccessibleName(QStringLiteral("Startwert"));
    auto* form = new QFormLayout(this);
    form->addRow(Label(QStringLiteral("&Dimension:"), dimension_), dimension_);
    form->addRow(Label(QStringLiteral("&Füllung:"), fill_), fill_);
    form->addRow(Label(QStringLiteral("Füll&wert:"), sameValue_), sameValue_);
    form->addRow(seeded_, seed_);
    form->addRow(refill_);

    connect(dimension_, &QSpinBox::valueChanged, this, &SetupPanel::fillAsked);
    connect(fill_, &QComboBox::currentIndexChanged, this, &SetupPanel::FollowChoices);
    connect(sameValue_, &QSpinBox::valueChanged, this, &SetupPanel::fillAsked);
    connect(seeded_, &QCheckBox::toggled, this, &SetupPanel::FollowChoices);
    connect(seed_, &QSpinBox::valueChanged, this, &SetupPanel::fillAsked);
    connect(refill_, &QPushButton::clicked, this, &SetupPanel::fillAsked);
    FollowChoices();
}

ArraySetup SetupPanel::Setup() const {
    ArraySetup setup;
    setup.dimension = dimension_->value();
    setup.fill = static_cast<FillKind>(fill_->currentIndex());
    setup.sameValue = sameValue_->value();
    if (seeded_->isChecked()) setup.seed = static_cast<std::uint32_t>(seed_->value());
    return setup;
}

// The fill value counts only for "Gleiche Elemente", the start value only
// while it is chosen.
void SetupPanel::FollowChoices() {
    sameValue_->setEnabled(Setup().fill == FillKind::SameValue);
    seed_->setEnabled(seeded_->isChecked());
    emit fillAsked();
}
