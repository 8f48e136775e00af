#pragma once

#include <QWidget>
#include <optional>

#include "search_case.h"
#include "spoken_step.h"
#include "stepper.h"

class Announcer;
class ArrayView;
class PseudocodeList;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTimer;
class SearchPanel;
class SetupPanel;

// The window "Schritt für Schritt: Suchen auf Vorhandensein": the set-up and
// the controls in a column on the left, the array in the middle, the
// pseudocode, the variables and the answer on the right, the status line
// below. The stepper does the search; the window shows where it stands.
class StepsWindow : public QWidget {
    Q_OBJECT

public:
    explicit StepsWindow(QWidget* parent = nullptr);
    ~StepsWindow() override;

    // The size the window opens in on a screen with the given free area.
    static QSize StartSize(const QRect& screenArea);

    const Stepper& Scan() const { return *stepper_; }
    ArrayView* Array() const { return view_; }
    PseudocodeList* Pseudocode() const { return code_; }
    QString StatusText() const;
    // What a screen reader was told last; empty before the first step told.
    QString Announced() const;

signals:
    // The window shows a new state of the scan.
    void stepShown();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* LeftColumn();
    QWidget* RightColumn();
    QWidget* CommandRow();
    void Refill();
    void NewScan();
    void StepForward();
    void StepBack();
    void Restart();
    void TogglePlay();
    void PlayTick();
    void ToTheEnd();
    void Pick(int position);
    void ChooseCase(SearchCase c);
    void Follow(bool picking);
    void Reveal(int position);
    void ShowArrayFocus(bool focused);
    void StopPlaying();
    void ShowStep(StepPace pace = StepPace::OneAtATime);
    void ShowCommands();
    void ShowVariables();

    SetupPanel* setup_;
    SearchPanel* search_;
    QPushButton* step_;
    QPushButton* play_;
    QPushButton* back_;
    QPushButton* restart_;
    QPushButton* toEnd_;
    QSpinBox* speed_;
    ArrayView* view_;
    QScrollArea* scroll_;
    PseudocodeList* code_;
    QLabel* position_;
    QLabel* value_;
    QLabel* searched_;
    QLabel* count_;
    QLabel* answer_;
    QLabel* status_;
    QTimer* player_;
    Announcer* announcer_;
    std::optional<Stepper> stepper_;
};
