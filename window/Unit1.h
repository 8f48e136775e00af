#pragma once

// The main window: its controls as the form file describes them, and the
// handlers that read them, run the workbench and show its results.

#include "Announcer.h"
#include "TForm.h"
#include "ui_Unit1.h"
#include "workbench.h"

// The two stages of the same-value command: Closed shows the button
// "Gleiche Elemente", Open shows the fill-value field and "Füllen".
enum class TSameValueStage { Closed, Open };

extern TSameValueStage SameValueStage;

class TForm1;

// The one main window, set as soon as it exists.
extern TForm1* Form1;

// The form's buttons by their captions: Button1 "Zufallszahlen", Button2
// "Aufsteigend", Button3 "Gleiche Elemente" (then "Füllen"), Button4
// "Absteigend", Button5 "Testen"; BitBtn1 "Schließen", BitBtn2 "Wiederholen".
class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    void Button1Click(QObject* Sender);
    void FormCreate(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void Button4Click(QObject* Sender);
    void Button5Click(QObject* Sender);
    void ScrollBar1Change(QObject* Sender);
    void RadioButton1Click(QObject* Sender);
    void RadioButton2Click(QObject* Sender);
    void ScrollBar2Change(QObject* Sender);

    // What the window told a screen reader last.
    QString lastAnnouncement() const { return announcer_->message(); }

protected:
    bool event(QEvent* event) override;

private:
    void BindEvents();
    void ShowSignOf(TRadioButton* option, QChar sign);
    void RunFillCommand(void (*fill)(TListBox&), const QString& kind);
    void AnnounceFill(const QString& kind, bool testAppears);
    void OpenSameValueInput();
    void FillSameValue();

    void PlaceOnScreen();

    // How long a shown window waits for a window manager to activate it
    // before it is placed without a frame, in milliseconds.
    static constexpr int kUnframedPlacementDelay = 500;
    bool shownOnce_ = false;
    bool placedOnScreen_ = false;
    // Tells a screen reader what a command did to texts it does not speak.
    Announcer* announcer_;
};
