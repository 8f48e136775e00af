#pragma once

#include <QObject>

class QWidget;

// Keeps the window's one-key commands (the arrows, P) from a control that
// uses those keys itself, such as a combo box, which moves through its
// choices by arrow and by first letter: while the control has the focus,
// such a key goes to it and no command runs.
class OwnKeys : public QObject {
    Q_OBJECT

public:
    // The keeper belongs to the control and works for it from now on.
    static void KeepFor(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit OwnKeys(QObject* parent) : QObject(parent) {}
};
