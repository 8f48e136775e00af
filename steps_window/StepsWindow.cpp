#include "StepsWindow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "AccessKeyClicks.h"
#include "AccessibleFactory.h"
#include "Announcer.h"
#include "ArrayView.h"
#include "NamedControls.h"
#include "PseudocodeList.h"
#include "ReturnKey.h"
#include "ScrollingColumn.h"
#include "SearchPane.h"
#include "SearchPanel.h"
#include "SetupPanel.h"
#include "StepsIcon.h"
#include "Utf8Text.h"
#include "WindowZoom.h"
#include "ZoomShortcuts.h"
#include "search.h"
#include "steps.h"
#include "workbench.h"

namespace {

const QString kTitle = QStringLiteral("Schritt für Schritt: Suchen auf Vorhandensein");
constexpr int kDefaultSpeed = 2;
constexpr int kHighestSpeed = 50;
// The explanation's column is as wide as the controls above it.
constexpr int kExplanationWidth = 260;

// A top-level widget is a filler to assistive technology; a window's role
// makes it the frame a screen reader names when it opens, as it does the
// other programs' windows.
const AccessibleClass kAccessibleWidgets[] = {
    {StepsWindow::staticMetaObject, &WithRole<QAccessible::Window>},
};

QAccessibleInterface* MakeAccessibleWidget(const QString& className, QObject* object) {
    return MakeListed(kAccessibleWidgets, className, object);
}

// The number a case searches in the array for the search, the average
// case's position drawn from the workbench's generator.
std::int32_t NumberFor(SearchAlgorithm a, SearchCase c) {
    return CaseNumber(a, c, ValuesInUse(), RandomSeed);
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
      speed_(NamedNumber("speed", 1, kHighestSpeed)),
      explanation_(new QLabel),
      panes_{new SearchPane(0), new SearchPane(1)},
      versus_(new QLabel),
      status_(new QLabel),
      player_(new QTimer(this)),
      announcer_(new Announcer(this)) {
    InstallFactoryOnce<&MakeAccessibleWidget>();
    setWindowTitle(kTitle);
    setWindowIcon(QPixmap::fromImage(StepsIcon()));
    auto* columns = new QHBoxLayout;
    columns->addWidget(LeftColumn());
    auto* searches = new QVBoxLayout;
    versus_->setObjectName(QStringLiteral("versus"));
    versus_->setAccessibleDescription(QStringLiteral("Vergleiche, lineare gegen binäre Suche"));
    QFont huge = versus_->font();
    huge.setPointSize(24);
    huge.setBold(true);
    versus_->setFont(huge);
    versus_->setWordWrap(true);
    versus_->hide();
    searches->addWidget(versus_);
    for (SearchPane* pane : panes_) searches->addWidget(pane, 1);
    columns->addLayout(searches, 1);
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

    ArrayView* view = panes_[0]->Array();
    connect(setup_, &SetupPanel::fillAsked, this, &StepsWindow::Refill);
    connect(setup_, &SetupPanel::ownRefused, announcer_, &Announcer::announce);
    connect(search_, &SearchPanel::numberChanged, this, [this] {
        chosenCase_.reset();
        notHeldChosen_ = false;
        NewScan();
    });
    connect(search_, &SearchPanel::caseAsked, this, &StepsWindow::ChooseCase);
    connect(search_, &SearchPanel::notHeldAsked, this, &StepsWindow::ChooseNotHeld);
    connect(search_, &SearchPanel::algorithmsChanged, this, [this] { MakeSteppers(true); });
    connect(search_, &SearchPanel::pickingChanged, this, &StepsWindow::Follow);
    connect(view, &ArrayView::cellClicked, this, &StepsWindow::Pick);
    connect(view, &ArrayView::cursorMoved, this, &StepsWindow::Reveal);
    connect(view, &ArrayView::pickingCancelled, search_, &SearchPanel::StopPicking);
    // Queued: the scroll area sets its range only after it has resized the
    // view.
    connect(
        view, &ArrayView::cellsMoved, this,
        [this, view] { Reveal(std::max(0, view->FocusedPosition())); }, Qt::QueuedConnection);
    // Every quick press of Alt+S or Alt+Z is a step, as every press of an arrow is.
    ClickOnEveryAccessKeyPress(step_);
    ClickOnEveryAccessKeyPress(back_);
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
        this, [this] { ZoomBy(+1); }, [this] { ZoomBy(-1); });
    speed_->setValue(kDefaultSpeed);
    player_->setInterval(1000 / kDefaultSpeed);

    FillForSteps(setup_->Setup());
    chosenCase_ = SearchCase::Average;
    search_->SetNumber(NumberFor(SearchAlgorithm::Linear, SearchCase::Average));
    chosenCase_ = SearchCase::Average;
    MakeSteppers(true);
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

ArrayView* StepsWindow::Array() const { return panes_[0]->Array(); }

PseudocodeList* StepsWindow::Pseudocode() const { return panes_[0]->Pseudocode(); }

QWidget* StepsWindow::LeftColumn() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(setup_);
    layout->addWidget(search_);
    layout->addWidget(SortOffer());
    layout->addWidget(CommandRow());
    explanation_->setObjectName(QStringLiteral("explanation"));
    explanation_->setWordWrap(true);
    explanation_->setFixedWidth(kExplanationWidth);
    explanation_->setAccessibleName(QStringLiteral("Erklärung"));
    layout->addWidget(explanation_);
    layout->addStretch(1);
    return ScrollingColumn(column, "leftColumn");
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

// Why the binary search waits, and the button that sorts the array for it.
QWidget* StepsWindow::SortOffer() {
    sortOffer_ = new QFrame;
    sortOffer_->setObjectName(QStringLiteral("sortOffer"));
    auto* layout = new QVBoxLayout(sortOffer_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* why = new QLabel(Utf8Text(UnsortedExplanation()));
    why->setObjectName(QStringLiteral("sortReason"));
    why->setWordWrap(true);
    why->setFixedWidth(kExplanationWidth);
    layout->addWidget(why);
    QPushButton* sort = NamedButton(QStringLiteral("Feld s&ortieren"), "sort");
    layout->addWidget(sort);
    connect(sort, &QPushButton::clicked, this, &StepsWindow::SortTheArray);
    sortOffer_->hide();
    return sortOffer_;
}

void StepsWindow::Refill() {
    if (const auto own = setup_->Own()) {
        HoldValues(*own);
    } else {
        FillForSteps(setup_->Setup());
    }
    MakeSteppers(true);
}

void StepsWindow::NewScan() { MakeSteppers(false); }

// A stepper for each search chosen, over the array as it is, at the start.
void StepsWindow::MakeSteppers(bool arrayChanged) {
    StopPlaying();
    steppers_.clear();
    for (const SearchAlgorithm a : search_->Algorithms())
        steppers_.emplace_back(search_->Number(), a);
    taken_ = 0;
    for (std::size_t k = 0; k < panes_.size(); ++k) {
        SearchPane* pane = panes_[k];
        pane->setVisible(k < steppers_.size());
        if (k >= steppers_.size()) continue;
        if (arrayChanged) pane->ArrayChanged(steppers_[k]);
    }
    ShowExplanation();
    ShowStep();
    // The other search's pseudocode may need another width.
    QTimer::singleShot(0, this, &StepsWindow::FitColumns);
}

void StepsWindow::SortTheArray() {
    SortArray();
    MakeSteppers(true);
    step_->setFocus(Qt::OtherFocusReason);
}

bool StepsWindow::Blocked() const {
    const std::vector<SearchAlgorithm> chosen = search_->Algorithms();
    return std::any_of(chosen.begin(), chosen.end(), NeedsAscendingArray) && !ArrayAscends();
}

bool StepsWindow::Finished() const {
    return std::all_of(steppers_.begin(), steppers_.end(),
                       [](const Stepper& s) { return s.StepsTaken() == s.StepCount(); });
}

void StepsWindow::GoTo(int steps) {
    taken_ = steps;
    for (Stepper& stepper : steppers_) stepper.GoTo(steps);
}

void StepsWindow::StepForward() {
    if (Blocked() || Finished()) return;
    GoTo(taken_ + 1);
    ShowStep();
}

void StepsWindow::StepBack() {
    StopPlaying();
    if (taken_ == 0) return;
    GoTo(taken_ - 1);
    ShowStep(StepPace::Back);
}

void StepsWindow::Restart() {
    StopPlaying();
    GoTo(0);
    ShowStep();
}

void StepsWindow::TogglePlay() {
    if (player_->isActive()) {
        StopPlaying();
        return;
    }
    if (Finished() || Blocked()) return;
    player_->start();
    ShowCommands();
}

void StepsWindow::PlayTick() {
    if (!Finished()) {
        GoTo(taken_ + 1);
        if (Finished()) player_->stop();
        ShowStep(StepPace::Played);
        return;
    }
    StopPlaying();
}

void StepsWindow::ToTheEnd() {
    StopPlaying();
    if (Blocked()) return;
    int most = 0;
    for (const Stepper& stepper : steppers_) most = std::max(most, stepper.StepCount());
    GoTo(most);
    ShowStep();
}

void StepsWindow::StopPlaying() {
    player_->stop();
    if (!steppers_.empty()) ShowCommands();
}

void StepsWindow::Pick(int position) {
    if (!search_->Picking()) return;
    search_->StopPicking();
    search_->SetNumber(Array()->ValueAt(position));
}

// The case's number is the first search's: for both side by side the
// linear search's, which the binary search then searches too.
void StepsWindow::ChooseCase(SearchCase c) {
    search_->SetNumber(NumberFor(search_->Algorithms().front(), c));
    chosenCase_ = c;
    notHeldChosen_ = false;
    ShowExplanation();
}

void StepsWindow::ChooseNotHeld() {
    search_->SetNumber(NumberNotHeld(ValuesInUse()));
    chosenCase_.reset();
    notHeldChosen_ = true;
    ShowExplanation();
}

void StepsWindow::Follow(bool picking) {
    ArrayView* view = Array();
    view->setCursor(picking ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (picking) view->setFocus(Qt::OtherFocusReason);
    view->SetPicking(picking);
}

// The view loses the focus while the window's children are destroyed, when
// the window is a StepsWindow no longer: it is not told of that.
StepsWindow::~StepsWindow() { disconnect(Array(), nullptr, this, nullptr); }

void StepsWindow::Reveal(int position) { panes_[0]->Reveal(position); }

QString StepsWindow::StatusText() const { return status_->text(); }

QString StepsWindow::Announced() const { return announcer_->message(); }

// Everything that shows where the searches stand follows the steppers here.
// A screen reader does not speak the status line's change, so it is told the
// step in words for the ear, as much of it as speech can follow at the pace.
void StepsWindow::ShowStep(StepPace pace) {
    for (std::size_t k = 0; k < steppers_.size(); ++k) {
        panes_[k]->Show(steppers_[k]);
        const auto step = steppers_[k].Current();
        panes_[k]->Reveal(step ? step->position : 0);
    }
    ShowStatus();
    const StepTelling telling = TellingFor(pace, speed_->value(), Finished());
    const std::string told = steppers_.size() == 2
                                 ? ToldSentenceOfBoth(steppers_[0], steppers_[1], pace, telling)
                                 : ToldSentence(steppers_[0], pace, telling);
    if (Blocked())
        announcer_->announce(status_->text());
    else if (!told.empty())
        announcer_->announce(Utf8Text(told));
    ShowCommands();
    emit stepShown();
}

void StepsWindow::ShowStatus() {
    const bool both = steppers_.size() == 2;
    versus_->setVisible(both && Finished());
    if (both) {
        versus_->setText(Utf8Text(VersusText(steppers_[0].Taken(), steppers_[1].Taken())));
        status_->setText(Utf8Text(BothStatus(steppers_[0], steppers_[1])));
    } else {
        status_->setText(Utf8Text(StatusSentence(steppers_[0])));
    }
    if (Blocked()) status_->setText(Utf8Text(UnsortedExplanation()));
}

// A command that cannot act is greyed. When that takes the keyboard focus
// from it, the focus goes to the command that can go on: Neu at the answer,
// Schritt at the start; so Space, pressed again and again, never turns into
// a step back or a start of playing.
void StepsWindow::ShowCommands() {
    QWidget* focused = focusWidget();
    const bool finished = Finished();
    const bool blocked = Blocked();
    const bool playing = player_->isActive();
    sortOffer_->setVisible(blocked);
    play_->setText(playing ? QStringLiteral("&Anhalten") : QStringLiteral("&Abspielen"));
    step_->setEnabled(!finished && !blocked);
    toEnd_->setEnabled(!finished && !blocked);
    play_->setEnabled((!finished && !blocked) || playing);
    back_->setEnabled(taken_ > 0);
    if (focused && !focused->isEnabled()) {
        QWidget* next = finished ? static_cast<QWidget*>(restart_) : step_;
        if (blocked) next = sortOffer_->findChild<QPushButton*>(QStringLiteral("sort"));
        next->setFocus(Qt::OtherFocusReason);
    }
}

// What the chosen searches do, and what the case chosen last takes.
void StepsWindow::ShowExplanation() {
    QStringList texts;
    const std::int32_t n = Dimension;
    for (const SearchAlgorithm a : search_->Algorithms()) {
        texts << Utf8Text(AlgorithmExplanation(a));
        if (chosenCase_) texts << Utf8Text(CaseExplanation(a, *chosenCase_, n));
        if (notHeldChosen_) texts << Utf8Text(NotHeldExplanation(a, n));
    }
    explanation_->setText(texts.join(QStringLiteral("\n\n")));
}

double StepsWindow::Zoom() const { return Array()->Zoom(); }

// Ctrl++ and Ctrl+- zoom the cells, and with them every text of the window,
// which grows up to twice its size; the columns beside the array keep to
// their share of the window and scroll where their texts need more.
void StepsWindow::ZoomBy(int steps) {
    for (SearchPane* pane : panes_) {
        if (steps > 0) pane->Array()->ZoomIn();
        if (steps < 0) pane->Array()->ZoomOut();
    }
    ScaleWindowTexts(this, TextScale());
    // Once the columns have laid out their grown or shrunk texts.
    QTimer::singleShot(0, this, &StepsWindow::FitColumns);
}

double StepsWindow::TextScale() const { return std::clamp(Zoom(), 1.0, 2.0); }

// Grown texts give the left column at most three tenths of the window's
// width, or what it needs at the normal size where that is more, so that its
// controls are wholly in sight then; the pseudocode's columns get at most
// seven twentieths of it, so that the array keeps a third of the width.
void StepsWindow::FitColumns() {
    for (QScrollArea* column : findChildren<QScrollArea*>()) {
        const QString name = column->objectName();
        if (name == QLatin1String("leftColumn")) {
            const int normal = static_cast<int>(NeededWidth(column) / TextScale());
            FitColumn(column, std::max(width() * 3 / 10, normal));
        }
        if (name.startsWith(QLatin1String("rightColumn"))) FitColumn(column, width() * 7 / 20);
    }
}

void StepsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitColumns();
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
