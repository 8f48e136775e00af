#include "TButton.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

QString TButton::caption() const { return text(); }

void TButton::setCaption(const QString& caption) { setText(caption); }

// "&&" stands for a plain "&" and marks nothing.
QChar TButton::accessKey() const {
    const QString caption = text();
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&') {
            continue;
        }
        if (caption.at(i + 1) != u'&') {
            return caption.at(i + 1).toLower();
        }
        ++i;
    }
    return QChar();
}

// Outside a dialog Qt ignores Enter on a push button; here it clicks.
void TButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::Click() {
    if (OnClick) {
        OnClick(this);
    }
}
