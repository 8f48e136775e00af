#include "StepsWindow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "Announcer.h"
#include "ArrayView.h"
#include "CellLook.h"
#include "Colours.h"
#include "NamedControls.h"
#include "PseudocodeList.h"
#include "ReturnKey.h"
#include "SearchPanel.h"
#include "SetupPanel.h"
#include "StepsIcon.h"
#include "Utf8Text.h"
#include "ZoomShortcuts.h"
#include "search.h"
#include "steps.h"
#include "workbench.h"

namespace {

const QString kTitle = QStringLiteral("Schritt für Schritt: Suchen auf Vorhandensein");
constexpr int kDefaultSpeed = 2;
constexpr int kHighestSpeed = 50;

QLabel* Variable(QFormLayout* form, const QString& caption, const char* name) {
    auto* value = new QLabel;
    value->setObjectName(QLatin1String(name));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* label = new QLabel(caption);
    form->addRow(label, value);
    value->setAccessibleName(caption.chopped(1));
    return value;
}

QString Number(std::int32_t value) { return Utf8Text(GermanInteger(value)); }

// The number a case searches, the average case's position drawn from the
// workbench's generator.
std::int32_t NumberFor(SearchCase c) {
    return CaseNumber(SearchAlgorithm::Linear, c, ValuesInUse(), RandomSeed);
}

// A column as wide as it needs that scrolls on a screen too low for it, such
// as 1920 x 1080 at scale 2; Tab brings each of its controls into sight.
QScrollArea* Scrolling(QWidget* column, const char* name) {
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QLatin1String(name));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(column);
    scroller->setFixedWidth(column->sizeHint().width() +
                            scroller->verticalScrollBar()->sizeHint().width());
    return scroller;
}

}  // namespace

StepsWindow::StepsWindow(QWidget* parent)
    : QWidget(parent),
      setup_(new SetupPanel),
      search_(new SearchPanel),
      step_(NamedButton(QStringLiteral("&Schritt"), "step")),
      play_(NamedButton(QStringLiteral("&Abspielen"), "play")),
      back_(NamedButton(QStringLiteral("&Zurück"), "back")),
      restart_(NamedButton(QStringLiteral("&Neu"), "restart")),
      toEnd_(NamedButton(QStringLiteral("bis zum &Ende"), "toEnd")),
      speed_(ConfirmedNumber("speed", 1, kHighestSpeed)),
      view_(new ArrayView),
      scroll_(new QScrollArea),
      code_(new PseudocodeList),
      status_(new QLabel),
      player_(new QTimer(this)),
      announcer_(new Announcer(this)) {
    setWindowTitle(kTitle);
    setWindowIcon(QPixmap::fromImage(StepsIcon()));
    auto* columns = new QHBoxLayout;
    columns->addWidget(LeftColumn());
    scroll_->setWidget(view_);
    scroll_->setWidgetResizable(true);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setFrameStyle(QFrame::Box | QFrame::Plain);
    scroll_->setLineWidth(2);
    ShowArrayFocus(false);
    columns->addWidget(scroll_, 1);
    columns->addWidget(RightColumn());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    status_->setObjectName(QStringLiteral("status"));
    status_->setAccessibleDescription(QStringLiteral("Stand der Suche"));
    status_->setWordWrap(true);
    status_->setFrameShape(QFrame::StyledPanel);
    QFont large = status_->font();
    large.setPointSize(large.pointSize() + 4);
    status_->setFont(large);
    layout->addWidget(status_);
    resize(StartSize(screen()->availableGeometry()));

    connect(setup_, &SetupPanel::fillAsked, this, &StepsWindow::Refill);
    connect(search_, &SearchPanel::numberChanged, this, &StepsWindow::NewScan);
    connect(search_, &SearchPanel::caseAsked, this, &StepsWindow::ChooseCase);
    connect(search_, &SearchPanel::pickingChanged, this, &StepsWindow::Follow);
    connect(view_, &ArrayView::cellClicked, this, &StepsWindow::Pick);
    connect(view_, &ArrayView::cursorMoved, this, &StepsWindow::Reveal);
    connect(view_, &ArrayView::pickingCancelled, search_, &SearchPanel::StopPicking);
    connect(view_, &ArrayView::focusChanged, this, &StepsWindow::ShowArrayFocus);
    // Queued: the scroll area sets its range only after it has resized the
    // view.
    connect(
        view_, &ArrayView::cellsMoved, this,
        [this] { Reveal(std::max(0, view_->FocusedPosition())); }, Qt::QueuedConnection);
    connect(step_, &QPushButton::clicked, this, &StepsWindow::StepForward);
    connect(play_, &QPushButton::clicked, this, &StepsWindow::TogglePlay);
    connect(back_, &QPushButton::clicked, this, &StepsWindow::StepBack);
    connect(restart_, &QPushButton::clicked, this, &StepsWindow::Restart);
    connect(toEnd_, &QPushButton::clicked, this, &StepsWindow::ToTheEnd);
    connect(player_, &QTimer::timeout, this, &StepsWindow::PlayTick);
    connect(speed_, &QSpinBox::valueChanged, this,
            [this](int speed) { player_->setInterval(1000 / speed); });
    // Right and Left arrows step wherever the focused control does not use
    // them itself, as a spin box does; a button would move the focus.
    connect(new QShortcut(Qt::Key_Right, this), &QShortcut::activated, this,
            &StepsWindow::StepForward);
    connect(new QShortcut(Qt::Key_Left, this), &QShortcut::activated, this, &StepsWindow::StepBack);
    connect(new QShortcut(Qt::Key_P, this), &QShortcut::activated, this, &StepsWindow::TogglePlay);
    AddZoomShortcuts(
        this, [this] { view_->ZoomIn(); }, [this] { view_->ZoomOut(); });
    speed_->setValue(kDefaultSpeed);
    player_->setInterval(1000 / kDefaultSpeed);

    FillForSteps(setup_->Setup());
    stepper_.emplace(NumberFor(SearchCase::Average));
    view_->ArrayChanged(*stepper_);
    search_->SetNumber(stepper_->Searched());
    step_->setFocus(Qt::OtherFocusReason);
}

// Nine tenths of a large screen; on a small one, such as a classroom
// projector's 1024 x 768, all of its width but the window's frame, so that
// the array beside the two columns shows three cells a row.
QSize StepsWindow::StartSize(const QRect& screenArea) {
    constexpr int kFrame = 24;
    return {std::min(1400, screenArea.width() - kFrame),
            std::min(860, screenArea.height() * 9 / 10)};
}

QWidget* StepsWindow::LeftColumn() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(setup_);
    layout->addWidget(search_);
    layout->addWidget(CommandRow());
    layout->addStretch(1);
    return Scrolling(column, "leftColumn");
}

QWidget* StepsWindow::CommandRow() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(step_, 0, 0);
    grid->addWidget(back_, 0, 1);
    grid->addWidget(play_, 1, 0);
    grid->addWidget(restart_, 1, 1);
    grid->addWidget(toEnd_, 2, 0, 1, 2);
    auto* form = new QFormLayout;
    auto* label = new QLabel(QStringLiteral("&Vergleiche je Sekunde:"));
    label->setBuddy(speed_);
    form->addRow(label, speed_);
    grid->addLayout(form, 3, 0, 1, 2);
    return box;
}

QWidget* StepsWindow::RightColumn() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* codeLabel = new QLabel(QStringLiteral("Algo&rithmus:"));
    codeLabel->setBuddy(code_);
    layout->addWidget(codeLabel);
    layout->addWidget(code_);
    auto* form = new QFormLayout;
    position_ = Variable(form, QStringLiteral("Position:"), "position");
    value_ = Variable(form, QStringLiteral("Wert dort:"), "value");
    searched_ = Variable(form, QStringLiteral("Gesucht:"), "searchedShown");
    count_ = Variable(form, QStringLiteral("Vergleiche bisher:"), "count");
    layout->addLayout(form);
    answer_ = new QLabel;
    answer_->setObjectName(QStringLiteral("answer"));
    answer_->setAccessibleDescription(QStringLiteral("Antwort"));
    QFont large = answer_->font();
    large.setPointSize(28);
    large.setBold(true);
    answer_->setFont(large);
    layout->addWidget(answer_);
    layout->addStretch(1);
    return Scrolling(column, "rightColumn");
}

void StepsWindow::Refill() {
    StopPlaying();
    FillForSteps(setup_->Setup());
    stepper_.emplace(search_->Number());
    view_->ArrayChanged(*stepper_);
    ShowStep();
}

void StepsWindow::NewScan() {
    StopPlaying();
    stepper_.emplace(search_->Number());
    ShowStep();
}

void StepsWindow::StepForward() {
    if (stepper_->Forward()) ShowStep();
}

void StepsWindow::StepBack() {
    StopPlaying();
    if (stepper_->Back()) ShowStep();
}

void StepsWindow::Restart() {
    StopPlaying();
    stepper_->Restart();
    ShowStep();
}

void StepsWindow::TogglePlay() {
    if (player_->isActive()) {
        StopPlaying();
        return;
    }
    if (stepper_->Finished()) return;
    player_->start();
    ShowCommands();
}

void StepsWindow::PlayTick() {
    if (stepper_->Forward()) {
        if (stepper_->Finished()) player_->stop();
        ShowStep(StepPace::Played);
        return;
    }
    StopPlaying();
}

void StepsWindow::ToTheEnd() {
    StopPlaying();
    while (stepper_->Forward()) {
    }
    ShowStep();
}

void StepsWindow::StopPlaying() {
    player_->stop();
    ShowCommands();
}

void StepsWindow::Pick(int position) {
    if (!search_->Picking()) return;
    search_->StopPicking();
    search_->SetNumber(view_->ValueAt(position));
}

void StepsWindow::ChooseCase(SearchCase c) { search_->SetNumber(NumberFor(c)); }

void StepsWindow::Follow(bool picking) {
    view_->setCursor(picking ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (picking) view_->setFocus(Qt::OtherFocusReason);
    view_->SetPicking(picking);
}

// The view loses the focus while the window's children are destroyed, when
// the window is a StepsWindow no longer: it is not told of that.
StepsWindow::~StepsWindow() { disconnect(view_, nullptr, this, nullptr); }

// The array's frame shows where the keyboard is: in the cursor's blue while
// the array has the focus, grey otherwise, at one width, so that the cells
// keep their places.
void StepsWindow::ShowArrayFocus(bool focused) {
    QPalette colours = scroll_->palette();
    colours.setColor(QPalette::WindowText, focused ? CursorColour() : QColor(0xA0, 0xA0, 0xA0));
    scroll_->setPalette(colours);
}

void StepsWindow::Reveal(int position) {
    const QRect box = view_->CellBox(position);
    scroll_->ensureVisible(box.center().x(), box.center().y(), box.width(), box.height());
}

QString StepsWindow::StatusText() const { return status_->text(); }

QString StepsWindow::Announced() const { return announcer_->message(); }

// Everything that shows where the scan stands follows the stepper here. A
// screen reader does not speak the status line's change, so it is told the
// sentence too, unless the scan is played faster than speech can follow.
void StepsWindow::ShowStep(StepPace pace) {
    view_->Show(*stepper_);
    code_->Show(stepper_->Line());
    ShowVariables();
    status_->setText(Utf8Text(StatusSentence(*stepper_)));
    if (StepIsTold(pace, speed_->value(), stepper_->Finished()))
        announcer_->announce(status_->text());
    Reveal(std::max(0, view_->Current()));
    ShowCommands();
    emit stepShown();
}

// A command that cannot act is greyed. When that takes the keyboard focus
// from it, the focus goes to the command that can go on: Neu at the answer,
// Schritt at the start; so Space, pressed again and again, never turns into
// a step back or a start of playing.
void StepsWindow::ShowCommands() {
    QWidget* focused = focusWidget();
    const bool finished = stepper_->Finished();
    const bool playing = player_->isActive();
    play_->setText(playing ? QStringLiteral("&Anhalten") : QStringLiteral("&Abspielen"));
    step_->setEnabled(!finished);
    toEnd_->setEnabled(!finished);
    play_->setEnabled(!finished || playing);
    back_->setEnabled(stepper_->Taken() > 0);
    if (focused && !focused->isEnabled()) {
        (finished ? restart_ : step_)->setFocus(Qt::OtherFocusReason);
    }
}

void StepsWindow::ShowVariables() {
    const auto step = stepper_->Current();
    position_->setText(step ? Number(step->position) : QStringLiteral("–"));
    value_->setText(step ? Number(step->value) : QStringLiteral("–"));
    searched_->setText(Number(stepper_->Searched()));
    count_->setText(Number(stepper_->Taken()));
    if (!stepper_->Finished()) {
        answer_->clear();
        return;
    }
    answer_->setText(stepper_->Found() ? QStringLiteral("JA") : QStringLiteral("NEIN"));
    QPalette colours = answer_->palette();
    colours.setColor(QPalette::WindowText, AnswerColour(stepper_->Found()));
    answer_->setPalette(colours);
}

// Space takes a step where the focused control has no use for it (a focused
// button is pressed by it); Return clicks a focused button.
void StepsWindow::keyPressEvent(QKeyEvent* event) {
    if (ReturnClicksFocusedButton(*event, focusWidget())) return;
    if (IsPlainKey(*event) && event->key() == Qt::Key_Space) {
        StepForward();
        return;
    }
    QWidget::keyPressEvent(event);
}
