#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;
class TButton;

// The access keys of a window's buttons while the focus is on a button: the
// letter that "&" marks in a caption, pressed alone, clicks that button.
// (Alt with the letter works from anywhere in the window through the
// mnemonic that each button registers for its caption.)
class AccessKeys : public QObject {
    Q_OBJECT

public:
    explicit AccessKeys(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Handle(QWidget* receiver, const QKeyEvent& key) const;
    TButton* ButtonFor(QChar letter) const;

    QWidget* window_;
};
