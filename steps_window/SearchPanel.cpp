#include "SearchPanel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>
#include <array>
#include <limits>

#include "NamedControls.h"
#include "OwnKeys.h"
#include "Utf8Text.h"
#include "ValueComboBox.h"

namespace {

struct CaseButton {
    const char* caption;
    const char* name;
    SearchCase c;
};

constexpr std::array<CaseButton, 3> kCaseButtons = {{
    {"&bester Fall", "best", SearchCase::Best},
    {"&mittlerer Fall", "average", SearchCase::Average},
    {"s&chlechtester Fall", "worst", SearchCase::Worst},
}};

const QString kBoth = QStringLiteral("Beide nebeneinander");

}  // namespace

SearchPanel::SearchPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Suche"), parent),
      method_(new ValueComboBox),
      number_(ConfirmedNumber("searched", std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max())),
      pick_(NamedButton(QStringLiteral("a&us dem Feld wählen"), "pick")) {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    method_->setObjectName(QStringLiteral("algorithm"));
    OwnKeys::KeepFor(method_);
    for (const SearchAlgorithm a : kAllAlgorithms) method_->addItem(Utf8Text(AlgorithmName(a)));
    method_->addItem(kBoth);
    form->addRow(BuddyLabel(QStringLiteral("Verfa&hren:"), method_), method_);
    form->addRow(BuddyLabel(QStringLiteral("&Gesuchte Zahl:"), number_), number_);
    layout->addLayout(form);
    pick_->setCheckable(true);
    pick_->setToolTip(
        QStringLiteral("Eine Zelle anklicken, oder mit den Pfeiltasten wählen und "
                       "mit der Eingabetaste übernehmen"));
    layout->addWidget(pick_);
    auto* notHeld = NamedButton(QStringLiteral("n&icht enthalten"), "notHeld");
    layout->addWidget(notHeld);
    for (const CaseButton& b : kCaseButtons) {
        auto* button = NamedButton(QString::fromUtf8(b.caption), b.name);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, c = b.c] { emit caseAsked(c); });
    }

    connect(number_, &QSpinBox::valueChanged, this, &SearchPanel::numberChanged);
    connect(pick_, &QPushButton::toggled, this, &SearchPanel::pickingChanged);
    connect(notHeld, &QPushButton::clicked, this, &SearchPanel::notHeldAsked);
    connect(method_, &QComboBox::currentIndexChanged, this, &SearchPanel::algorithmsChanged);
}

std::vector<SearchAlgorithm> SearchPanel::Algorithms() const {
    const int index = method_->currentIndex();
    if (index == static_cast<int>(kAlgorithmCount))
        return {kAllAlgorithms.begin(), kAllAlgorithms.end()};
    return {kAllAlgorithms[static_cast<std::size_t>(index)]};
}

std::int32_t SearchPanel::Number() const { return number_->value(); }

void SearchPanel::SetNumber(std::int32_t number) {
    if (number == number_->value()) {
        emit numberChanged();
        return;
    }
    number_->setValue(number);
}

bool SearchPanel::Picking() const { return pick_->isChecked(); }

void SearchPanel::StopPicking() { pick_->setChecked(false); }
