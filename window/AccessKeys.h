#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;
class TButton;

// The access keys of a window's buttons: Alt with the letter that "&" marks
// in a caption clicks that button from anywhere in the window, and so does
// the letter alone while the focus is on a button.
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
