#pragma once

#include <QString>
#include <QWidget>

// Tells assistive technology a message that the screen does not show, such
// as the result of a command that changed texts no screen reader speaks by
// itself. It is a child without size whose accessible role is a
// notification, named by the message; each announcement hides it and shows
// it again, and a screen reader speaks a notification when it is shown.
// Nothing of it is drawn and it never takes the focus.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Tells message, also when it is the same as the last one.
    void announce(const QString& message);

    // What was told last; empty before the first announcement.
    QString message() const;
};
