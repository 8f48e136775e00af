#pragma once

#include <string>

#include "Unit1.h"
#include "clicked_buttons.h"
#include "monkey_dice.h"

// What one event of a monkey run did: its description for the report, and
// what the checks need to know beyond what the window shows.
struct MonkeyEvent {
    std::string description;
    // Keys were typed into the fill-value field.
    bool typed = false;
    // The button whose access key was pressed with Alt, if any.
    TButton* accessKeyButton = nullptr;
};

// Makes up random user events on the main window and carries them out:
// clicks anywhere and into controls, the keyboard, typing into the fill-value
// field and thumb drags, weighted by a fixed table. The closing button stays
// out of the run. Above a small dimension the run mostly brings the dimension
// back down, so that fills stay quick, except for a few large fills that it
// spreads over the whole run.
class MonkeyEvents {
public:
    MonkeyEvents(TForm1& form, MonkeyDice& dice, const ClickedButtons& clicked, int eventCount);

    // Event number 1, 2, ... of the run, carried out.
    MonkeyEvent Next(int number);

    int largeFills() const { return largeFills_; }
    int accessKeys() const { return accessKeys_; }

private:
    using Event = std::string (MonkeyEvents::*)();

    std::string WeightedEvent();
    std::string ClickAnywhere();
    std::string ClickInControl();
    std::string ClickAt(QPoint point);
    std::string Tab();
    std::string ShiftTab();
    std::string Escape();
    std::string Enter();
    std::string Arrow();
    std::string PageKey();
    std::string HomeOrEnd();
    std::string PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const std::string& name);
    std::string AltAccessKey();
    std::string TypeFillValue();
    std::string EditFillValue(TEdit& edit);
    std::string TypeInto(TEdit& edit);
    std::string IntegerText();
    std::string PiecesText();
    std::string DragSearchedNumber();
    std::string DragDimension();
    int RandomX(const QScrollBar& bar);
    std::string DragThumb(TScrollBar& bar, int targetX);
    std::string BringDimensionBack();
    std::string LargeFill();

    bool LargeDimension() const;
    bool AvoidedLargeFill(const QWidget* control) const;
    std::string Skipped(const std::string& what) const;
    QWidget* FocusTarget();

    TForm1& form_;
    MonkeyDice& dice_;
    const ClickedButtons& clicked_;
    const int eventCount_;
    MonkeyEvent event_;
    int largeFills_ = 0;
    int accessKeys_ = 0;
};
