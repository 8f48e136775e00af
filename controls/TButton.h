#pragma once

#include <QPushButton>

#include "TNotifyEvent.h"

class QShortcutEvent;

// A push button: a tab stop, neither the window's default nor its cancel
// button. Enter clicks it while it has the focus. "&" in its caption marks
// its access key: Alt with the letter clicks it from anywhere in its window,
// and the letter alone, with or without Shift, while any button of the
// window has the focus.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);

    // The letter that "&" marks in the caption, in lower case; null if none.
    QChar accessKey() const;

    TNotifyEvent OnClick;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // What a click does; the plain button runs OnClick.
    virtual void Click();

private:
    bool IsOwnAccessKey(const QShortcutEvent& shortcut) const;
    TButton* ButtonWithAccessKey(QChar letter) const;
};
