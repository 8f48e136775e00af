#include "StepsWindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "AccessibleFactory.h"
#include "Announcer.h"
#include "ArrayView.h"
#include "PseudocodeList.h"
#include "ReturnKey.h"
#include "ScrollingColumn.h"
#include "SearchPane.h"
#include "SearchPanel.h"
#include "SetupPanel.h"
#include "SortOffer.h"
#include "StepCommands.h"
#include "StepsIcon.h"
#include "Utf8Text.h"
#include "WindowZoom.h"
#include "ZoomShortcuts.h"
#include "search.h"
#include "steps.h"
#include "workbench.h"

namespace {

const QString kTitle = QStringLiteral("Schritt für Schritt: Suchen auf Vorhandensein");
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
      commands_(new StepCommands),
      sortOffer_(new SortOffer(kExplanationWidth)),
      explanation_(new QLabel),
      panes_{new SearchPane(0), new SearchPane(1)},
      versus_(new QLabel),
      status_(new QLabel),
      announcer_(new Announcer(this)) {
    InstallFactoryOnce<&MakeAccessibleWidget>();
    setWindowTitle(kTitle);
    setWindowIcon(QPixmap::fromImage(StepsIcon()));
    auto* columns = new QHBoxLayout;
    columns->addWidget(LeftColumn());
    columns->addLayout(SearchesColumn(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    StyleStatusLine();
    layout->addWidget(status_);
    resize(StartSize(screen()->availableGeometry()));

    ConnectPanels();
    ConnectCommands();
    ConnectKeys();
    FillForSteps(setup_->Setup());
    search_->SetNumber(NumberFor(SearchAlgorithm::Linear, SearchCase::Average));
    chosenCase_ = SearchCase::Average;
    MakeSteppers(true);
    commands_->FocusStep();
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
    layout->addWidget(sortOffer_);
    layout->addWidget(commands_);
    explanation_->setObjectName(QStringLiteral("explanation"));
    explanation_->setWordWrap(true);
    explanation_->setFixedWidth(kExplanationWidth);
    explanation_->setAccessibleName(QStringLiteral("Erklärung"));
    layout->addWidget(explanation_);
    layout->addStretch(1);
    return ScrollingColumn(column, QStringLiteral("leftColumn"));
}

// The counts of both side by side once both have answered, above the panes.
QLayout* StepsWindow::SearchesColumn() {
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
    return searches;
}

void StepsWindow::StyleStatusLine() {
    status_->setObjectName(QStringLiteral("status"));
    status_->setAccessibleDescription(QStringLiteral("Stand der Suche"));
    status_->setWordWrap(true);
    status_->setFrameShape(QFrame::StyledPanel);
    QFont large = status_->font();
    large.setPointSize(large.pointSize() + 4);
    status_->setFont(large);
}

void StepsWindow::ConnectPanels() {
    ArrayView* view = Array();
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
    connect(sortOffer_, &SortOffer::sortAsked, this, &StepsWindow::SortTheArray);
    connect(view, &ArrayView::cellClicked, this, &StepsWindow::Pick);
    connect(view, &ArrayView::pickingCancelled, search_, &SearchPanel::StopPicking);
    // Queued: the scroll area sets its range only after it has resized the
    // view.
    connect(
        view, &ArrayView::cellsMoved, this,
        [this, view] { Reveal(std::max(0, view->FocusedPosition())); }, Qt::QueuedConnection);
}

void StepsWindow::ConnectCommands() {
    connect(commands_, &StepCommands::stepAsked, this, &StepsWindow::StepForward);
    connect(commands_, &StepCommands::playAsked, this, &StepsWindow::TogglePlay);
    connect(commands_, &StepCommands::backAsked, this, &StepsWindow::StepBack);
    connect(commands_, &StepCommands::restartAsked, this, &StepsWindow::Restart);
    connect(commands_, &StepCommands::toEndAsked, this, &StepsWindow::ToTheEnd);
    connect(commands_, &StepCommands::played, this, &StepsWindow::PlayTick);
}

// Right and Left arrows step wherever the focused control does not use
// them itself, as a spin box does; a button would move the focus.
void StepsWindow::ConnectKeys() {
    connect(new QShortcut(Qt::Key_Right, this), &QShortcut::activated, this,
            &StepsWindow::StepForward);
    connect(new QShortcut(Qt::Key_Left, this), &QShortcut::activated, this, &StepsWindow::StepBack);
    connect(new QShortcut(Qt::Key_P, this), &QShortcut::activated, this, &StepsWindow::TogglePlay);
    AddZoomShortcuts(
        this, [this] { ZoomBy(+1); }, [this] { ZoomBy(-1); });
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
    searches_ = SearchesTogether(search_->Number(), search_->Algorithms());
    const std::vector<Stepper>& steppers = searches_.All();
    for (std::size_t k = 0; k < panes_.size(); ++k) {
        SearchPane* pane = panes_[k];
        pane->setVisible(k < steppers.size());
        if (k >= steppers.size()) continue;
        if (arrayChanged) pane->ArrayChanged(steppers[k]);
    }
    ShowExplanation();
    ShowStep();
    // The other search's pseudocode may need another width.
    QTimer::singleShot(0, this, &StepsWindow::FitColumns);
}

void StepsWindow::SortTheArray() {
    SortArray();
    MakeSteppers(true);
    commands_->FocusStep();
}

void StepsWindow::StepForward() {
    if (searches_.Blocked() || searches_.Finished()) return;
    searches_.GoTo(searches_.StepsTaken() + 1);
    ShowStep();
}

void StepsWindow::StepBack() {
    StopPlaying();
    if (searches_.StepsTaken() == 0) return;
    searches_.GoTo(searches_.StepsTaken() - 1);
    ShowStep(StepPace::Back);
}

void StepsWindow::Restart() {
    StopPlaying();
    searches_.GoTo(0);
    ShowStep();
}

void StepsWindow::TogglePlay() {
    if (commands_->Playing()) {
        StopPlaying();
        return;
    }
    if (searches_.Finished() || searches_.Blocked()) return;
    commands_->Play();
    ShowCommands();
}

void StepsWindow::PlayTick() {
    if (!searches_.Finished()) {
        searches_.GoTo(searches_.StepsTaken() + 1);
        if (searches_.Finished()) commands_->Stop();
        ShowStep(StepPace::Played);
        return;
    }
    StopPlaying();
}

void StepsWindow::ToTheEnd() {
    StopPlaying();
    if (searches_.Blocked()) return;
    searches_.ToTheEnd();
    ShowStep();
}

void StepsWindow::StopPlaying() {
    commands_->Stop();
    if (!searches_.Empty()) ShowCommands();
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
void StepsWindow::ShowStep(StepPace pace) {
    const std::vector<Stepper>& steppers = searches_.All();
    for (std::size_t k = 0; k < steppers.size(); ++k) {
        panes_[k]->Show(steppers[k]);
        const auto step = steppers[k].Current();
        panes_[k]->Reveal(step ? step->position : 0);
    }
    ShowStatus();
    Tell(pace);
    ShowCommands();
    emit stepShown();
}

// Once both have answered, their counts side by side above them.
void StepsWindow::ShowStatus() {
    const std::vector<Stepper>& steppers = searches_.All();
    const bool both = steppers.size() == 2;
    versus_->setVisible(both && searches_.Finished());
    if (both) versus_->setText(Utf8Text(VersusText(steppers[0].Taken(), steppers[1].Taken())));
    status_->setText(Utf8Text(StatusOf(searches_)));
}

// A screen reader does not speak the status line's change, so it is told the
// step in words for the ear, as much of it as speech can follow at the pace.
void StepsWindow::Tell(StepPace pace) {
    const std::string told = ToldOf(searches_, pace, commands_->Speed());
    if (!told.empty()) announcer_->announce(Utf8Text(told));
}

// A command that cannot act is greyed. When that takes the keyboard focus
// from it, the focus goes to the command that can go on: Neu at the answer,
// Schritt at the start, "Feld sortieren" where the array must be sorted
// first; so Space, pressed again and again, never turns into a step back or
// a start of playing.
void StepsWindow::ShowCommands() {
    QWidget* focused = focusWidget();
    const bool finished = searches_.Finished();
    const bool blocked = searches_.Blocked();
    sortOffer_->setVisible(blocked);
    commands_->Show(finished, blocked, searches_.StepsTaken() == 0);
    if (focused && !focused->isEnabled()) {
        QWidget* next = blocked ? sortOffer_->Button() : commands_->GoingOn(finished);
        next->setFocus(Qt::OtherFocusReason);
    }
}

void StepsWindow::ShowExplanation() {
    explanation_->setText(
        Utf8Text(ChosenExplanation(search_->Algorithms(), chosenCase_, notHeldChosen_, Dimension)));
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

void StepsWindow::FitColumns() { FitColumnsToWindow(this, TextScale()); }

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
