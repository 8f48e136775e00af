#include "SortOffer.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "NamedControls.h"
#include "Utf8Text.h"
#include "explanations.h"

SortOffer::SortOffer(int width, QWidget* parent)
    : QFrame(parent), sort_(NamedButton(QStringLiteral("Feld s&ortieren"), "sort")) {
    setObjectName(QStringLiteral("sortOffer"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* why = new QLabel(Utf8Text(UnsortedExplanation()));
    why->setObjectName(QStringLiteral("sortReason"));
    why->setWordWrap(true);
    why->setFixedWidth(width);
    layout->addWidget(why);
    layout->addWidget(sort_);
    connect(sort_, &QPushButton::clicked, this, &SortOffer::sortAsked);
    hide();
}
