#include "Announcer.h"

#include "AccessibleControls.h"

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    InstallAccessibleControls();
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Announcer::announce(const QString& message) {
    hide();
    setAccessibleName(message);
    show();
}

QString Announcer::message() const { return accessibleName(); }
