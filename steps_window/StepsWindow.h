#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "search_case.h"
#include "searches_together.h"
#include "spoken_step.h"

class Announcer;
class ArrayView;
class PseudocodeList;
class QLabel;
class SearchPane;
class SearchPanel;
class SetupPanel;
class SortOffer;
class StepCommands;

// The window "Schritt für Schritt: Suchen auf Vorhandensein": the set-up,
// the search, the controls and what they mean in a column on the left; the
// search chosen, or both side by side, each with its array, pseudocode,
// variables and answer; the status line below. The binary search runs only
// on an ascending array: on another the window offers to sort it and says
// why. The steppers do the searches; the window shows where they stand.
class StepsWindow : public QWidget {
    Q_OBJECT

public:
    explicit StepsWindow(QWidget* parent = nullptr);
    ~StepsWindow() override;

    // The size the window opens in on a screen with the given free area.
    static QSize StartSize(const QRect& screenArea);

    // The first search shown, and all of them.
    const Stepper& Scan() const { return searches_.All().front(); }
    const std::vector<Stepper>& Scans() const { return searches_.All(); }
    ArrayView* Array() const;
    PseudocodeList* Pseudocode() const;
    QString StatusText() const;
    // What a screen reader was told last; empty before the first step told.
    QString Announced() const;
    // The zoom of the cells, from 0.5 to 3; the texts grow with it from 1 to
    // 2.
    double Zoom() const;

signals:
    // The window shows a new state of the scan.
    void stepShown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* LeftColumn();
    QLayout* SearchesColumn();
    void StyleStatusLine();
    void ConnectPanels();
    void ConnectCommands();
    void ConnectKeys();
    void Refill();
    void NewScan();
    void MakeSteppers(bool arrayChanged);
    void SortTheArray();
    void StepForward();
    void StepBack();
    void Restart();
    void TogglePlay();
    void PlayTick();
    void ToTheEnd();
    void Pick(int position);
    void ChooseCase(SearchCase c);
    void ChooseNotHeld();
    void Follow(bool picking);
    void Reveal(int position);
    void StopPlaying();
    void ShowStep(StepPace pace = StepPace::OneAtATime);
    void ShowStatus();
    void Tell(StepPace pace);
    void ShowCommands();
    void ShowExplanation();
    void ZoomBy(int steps);
    void FitColumns();
    double TextScale() const;

    SetupPanel* setup_;
    SearchPanel* search_;
    StepCommands* commands_;
    SortOffer* sortOffer_;
    QLabel* explanation_;
    std::array<SearchPane*, 2> panes_;
    QLabel* versus_;
    QLabel* status_;
    Announcer* announcer_;
    SearchesTogether searches_;
    // The case last chosen, or, where none is, whether the number not held.
    std::optional<SearchCase> chosenCase_;
    bool notHeldChosen_ = false;
};
