#include "AccessKeyClicks.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcutEvent>

namespace {

// Turns the button's shortcut events into plain clicks.
class AccessKeyClicker : public QObject {
public:
    explicit AccessKeyClicker(QAbstractButton* button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != button_ || event->type() != QEvent::Shortcut) return false;
        if (static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
        if (!button_->isEnabled()) return true;
        if (button_->focusPolicy() & Qt::TabFocus) button_->setFocus(Qt::ShortcutFocusReason);
        button_->click();
        return true;
    }

private:
    QAbstractButton* button_;
};

}  // namespace

void ClickOnEveryAccessKeyPress(QAbstractButton* button) {
    button->installEventFilter(new AccessKeyClicker(button));
}
