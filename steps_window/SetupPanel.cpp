#include "SetupPanel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <limits>

#include "FillCaptions.h"
#include "NamedControls.h"
#include "OwnKeys.h"
#include "Utf8Text.h"
#include "ValueComboBox.h"
#include "own_values.h"

namespace {

constexpr std::int32_t kLargestInteger = std::numeric_limits<std::int32_t>::max();
const QString kOwnFill = QStringLiteral("Eigene Werte");
constexpr int kOwnWidth = 220;

}  // namespace

SetupPanel::SetupPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Feld"), parent),
      dimension_(ConfirmedNumber("dimension", kSmallestStepDimension, kLargestStepDimension)),
      fill_(new ValueComboBox),
      sameValue_(
          ConfirmedNumber("sameValue", std::numeric_limits<std::int32_t>::min(), kLargestInteger)),
      seeded_(new QCheckBox(QStringLiteral("S&tartwert:"))),
      seed_(ConfirmedNumber("seed", 0, kLargestInteger)),
      refill_(NamedButton(QStringLiteral("Feld neu fü&llen"), "refill")),
      ownText_(new QLineEdit(QStringLiteral("3, 8, 3, 9"))),
      takeOwn_(NamedButton(QStringLiteral("Werte &übernehmen"), "takeOwn")),
      ownError_(new QLabel),
      ownRow_(new QWidget) {
    fill_->setObjectName(QStringLiteral("fill"));
    OwnKeys::KeepFor(fill_);
    seeded_->setObjectName(QStringLiteral("seeded"));
    for (const FillKind fill : kFillKinds) {
        fill_->addItem(Utf8Text(FillName(fill)));
    }
    fill_->addItem(kOwnFill);
    LayOutOwnRow();
    dimension_->setValue(ArraySetup().dimension);
    seed_->setAccessibleName(QStringLiteral("Startwert"));
    auto* form = new QFormLayout(this);
    form->addRow(BuddyLabel(QStringLiteral("&Dimension:"), dimension_), dimension_);
    form->addRow(BuddyLabel(kFillCaption, fill_), fill_);
    form->addRow(BuddyLabel(kFillValueCaption, sameValue_), sameValue_);
    form->addRow(seeded_, seed_);
    form->addRow(refill_);
    form->addRow(ownRow_);

    connect(dimension_, &QSpinBox::valueChanged, this, &SetupPanel::fillAsked);
    connect(fill_, &QComboBox::currentIndexChanged, this, &SetupPanel::FollowChoices);
    connect(sameValue_, &QSpinBox::valueChanged, this, &SetupPanel::fillAsked);
    connect(seeded_, &QCheckBox::toggled, this, &SetupPanel::FollowChoices);
    connect(seed_, &QSpinBox::valueChanged, this, &SetupPanel::fillAsked);
    connect(refill_, &QPushButton::clicked, this, &SetupPanel::fillAsked);
    connect(takeOwn_, &QPushButton::clicked, this, &SetupPanel::TakeOwn);
    connect(ownText_, &QLineEdit::returnPressed, this, &SetupPanel::TakeOwn);
    FollowChoices();
}

// The row of "Eigene Werte": the values typed, the button that takes them,
// and the sentence that refuses a bad entry.
void SetupPanel::LayOutOwnRow() {
    ownText_->setObjectName(QStringLiteral("ownValues"));
    OwnKeys::KeepFor(ownText_);
    ownText_->setFixedWidth(kOwnWidth);
    ownError_->setObjectName(QStringLiteral("ownError"));
    ownError_->setWordWrap(true);
    ownError_->setFixedWidth(kOwnWidth);
    auto* ownLabel = BuddyLabel(
        QStringLiteral("Eigene Werte, mit &Kommas, Semikolons oder Leerzeichen dazwischen:"),
        ownText_);
    ownLabel->setWordWrap(true);
    ownLabel->setFixedWidth(kOwnWidth);
    auto* own = new QVBoxLayout(ownRow_);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(ownLabel);
    own->addWidget(ownText_);
    own->addWidget(takeOwn_);
    own->addWidget(ownError_);
}

bool SetupPanel::OwnChosen() const { return fill_->currentIndex() == fill_->count() - 1; }

std::optional<std::vector<std::int32_t>> SetupPanel::Own() const {
    return OwnChosen() ? own_ : std::nullopt;
}

// Values taken make the array; a bad entry keeps the array and the text as
// they are and says what is wrong.
void SetupPanel::TakeOwn() {
    const OwnValues read = ReadOwnValues(ownText_->text().toStdString());
    if (!read.refusal.empty()) {
        ownError_->setText(Utf8Text(read.refusal));
        ownError_->show();
        emit ownRefused(ownError_->text());
        return;
    }
    ownError_->clear();
    ownError_->hide();
    own_ = read.values;
    emit fillAsked();
}

ArraySetup SetupPanel::Setup() const {
    ArraySetup setup;
    setup.dimension = dimension_->value();
    setup.fill = OwnChosen() ? FillKind::Random : static_cast<FillKind>(fill_->currentIndex());
    setup.sameValue = sameValue_->value();
    if (seeded_->isChecked()) setup.seed = static_cast<std::uint32_t>(seed_->value());
    return setup;
}

// The fill value counts only for "Gleiche Elemente", the start value only
// while it is chosen; "Eigene Werte" shows the row to type them in, and makes
// the array of them once they are taken.
void SetupPanel::FollowChoices() {
    const bool own = OwnChosen();
    sameValue_->setEnabled(!own && Setup().fill == FillKind::SameValue);
    dimension_->setEnabled(!own);
    seeded_->setEnabled(!own);
    seed_->setEnabled(!own && seeded_->isChecked());
    refill_->setEnabled(!own);
    ownRow_->setVisible(own);
    if (own && !own_) {
        TakeOwn();
        return;
    }
    emit fillAsked();
}
