#pragma once

#include <QWidget>

class QPushButton;
class QSpinBox;
class QTimer;

// The commands that move the searches: Schritt and Zurück, Abspielen (which
// reads Anhalten while the searches play), Neu and bis zum Ende, and the
// speed of the play in comparisons a second, whose ticks it gives.
class StepCommands : public QWidget {
    Q_OBJECT

public:
    explicit StepCommands(QWidget* parent = nullptr);

    bool Playing() const;
    void Play();
    void Stop();
    // The play's speed, in comparisons a second.
    int Speed() const;
    // Greys what cannot act: the steps forward at the answer and while the
    // searches are blocked, Zurück at the start; names the play command as
    // it stands.
    void Show(bool finished, bool blocked, bool atStart);
    // The command that can go on: Neu at the answer, Schritt otherwise.
    QPushButton* GoingOn(bool finished) const;
    void FocusStep();

signals:
    void stepAsked();
    void backAsked();
    void playAsked();
    void restartAsked();
    void toEndAsked();
    // A tick of the play.
    void played();

private:
    QPushButton* step_;
    QPushButton* play_;
    QPushButton* back_;
    QPushButton* restart_;
    QPushButton* toEnd_;
    QSpinBox* speed_;
    QTimer* player_;
};
