#include "StepCommands.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "AccessKeyClicks.h"
#include "NamedControls.h"

namespace {

constexpr int kDefaultSpeed = 2;
constexpr int kHighestSpeed = 50;
const QString kPlay = QStringLiteral("&Abspielen");

}  // namespace

StepCommands::StepCommands(QWidget* parent)
    : QWidget(parent),
      step_(NamedButton(QStringLiteral("&Schritt"), "step")),
      play_(NamedButton(kPlay, "play")),
      back_(NamedButton(QStringLiteral("&Zurück"), "back")),
      restart_(NamedButton(QStringLiteral("&Neu"), "restart")),
      toEnd_(NamedButton(QStringLiteral("bis zum &Ende"), "toEnd")),
      speed_(NamedNumber("speed", 1, kHighestSpeed)),
      player_(new QTimer(this)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(step_, 0, 0);
    grid->addWidget(back_, 0, 1);
    grid->addWidget(play_, 1, 0);
    grid->addWidget(restart_, 1, 1);
    grid->addWidget(toEnd_, 2, 0, 1, 2);
    auto* form = new QFormLayout;
    form->addRow(BuddyLabel(QStringLiteral("&Vergleiche je Sekunde:"), speed_), speed_);
    grid->addLayout(form, 3, 0, 1, 2);

    // Every quick press of Alt+S or Alt+Z is a step, as every press of an arrow is.
    ClickOnEveryAccessKeyPress(step_);
    ClickOnEveryAccessKeyPress(back_);
    connect(step_, &QPushButton::clicked, this, &StepCommands::stepAsked);
    connect(play_, &QPushButton::clicked, this, &StepCommands::playAsked);
    connect(back_, &QPushButton::clicked, this, &StepCommands::backAsked);
    connect(restart_, &QPushButton::clicked, this, &StepCommands::restartAsked);
    connect(toEnd_, &QPushButton::clicked, this, &StepCommands::toEndAsked);
    connect(player_, &QTimer::timeout, this, &StepCommands::played);
    connect(speed_, &QSpinBox::valueChanged, this,
            [this](int speed) { player_->setInterval(1000 / speed); });
    speed_->setValue(kDefaultSpeed);
    player_->setInterval(1000 / kDefaultSpeed);
}

bool StepCommands::Playing() const { return player_->isActive(); }

void StepCommands::Play() { player_->start(); }

void StepCommands::Stop() { player_->stop(); }

int StepCommands::Speed() const { return speed_->value(); }

void StepCommands::Show(bool finished, bool blocked, bool atStart) {
    const bool playing = Playing();
    play_->setText(playing ? QStringLiteral("&Anhalten") : kPlay);
    step_->setEnabled(!finished && !blocked);
    toEnd_->setEnabled(!finished && !blocked);
    play_->setEnabled((!finished && !blocked) || playing);
    back_->setEnabled(!atStart);
}

QPushButton* StepCommands::GoingOn(bool finished) const { return finished ? restart_ : step_; }

void StepCommands::FocusStep() { step_->setFocus(Qt::OtherFocusReason); }
