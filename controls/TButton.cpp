#include "TButton.h"

#include <QKeyEvent>
#include <QShortcutEvent>

namespace {

bool IsEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// A letter typed alone or with Shift, whatever the keypad or Caps Lock.
bool IsBareLetter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers ignored = Qt::KeypadModifier | Qt::ShiftModifier;
    return (key.modifiers() & ~ignored) == Qt::NoModifier;
}

// The letter of a key in lower case; null if the key types none.
QChar LetterOf(const QKeyEvent& key) {
    if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
        return QChar(u'a' + (key.key() - Qt::Key_A));
    }
    return key.text().size() == 1 ? key.text().at(0).toLower() : QChar();
}

}  // namespace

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

// Qt answers Alt with the access key by showing the button pressed and
// clicking it 100 ms later; here it clicks at once. A letter shared by two
// buttons is left to Qt, which then moves the focus between them.
bool TButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut &&
        IsOwnAccessKey(static_cast<const QShortcutEvent&>(*event))) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

// Outside a dialog Qt ignores Enter on a push button; here it clicks. The
// letter of an access key clicks the button it belongs to.
void TButton::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(*event)) {
        click();
        event->accept();
        return;
    }
    const QChar letter = IsBareLetter(*event) ? LetterOf(*event) : QChar();
    if (TButton* button = letter.isNull() ? nullptr : ButtonWithAccessKey(letter)) {
        button->click();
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

bool TButton::IsOwnAccessKey(const QShortcutEvent& shortcut) const {
    return !shortcut.isAmbiguous() && shortcut.key() == QKeySequence::mnemonic(text());
}

TButton* TButton::ButtonWithAccessKey(QChar letter) const {
    for (TButton* button : window()->findChildren<TButton*>()) {
        if (button->isVisible() && button->isEnabled() && button->accessKey() == letter) {
            return button;
        }
    }
    return nullptr;
}
