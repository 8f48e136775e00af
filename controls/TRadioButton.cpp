#include "TRadioButton.h"

#include <QKeyEvent>
#include <QList>

namespace {

// The options of the button's group, itself included, in creation order.
QList<TRadioButton*> GroupOf(const TRadioButton& button) {
    QList<TRadioButton*> group;
    if (button.parentWidget() == nullptr) {
        return group;
    }
    const QList<TRadioButton*> siblings =
        button.parentWidget()->findChildren<TRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    for (TRadioButton* sibling : siblings) {
        if (sibling->autoExclusive()) {
            group.append(sibling);
        }
    }
    return group;
}

// The options of the group that the keyboard can move to.
QList<TRadioButton*> ChoosableOf(const TRadioButton& button) {
    QList<TRadioButton*> choosable;
    for (TRadioButton* option : GroupOf(button)) {
        if (option->isEnabled() && option->isVisibleTo(option->parentWidget())) {
            choosable.append(option);
        }
    }
    return choosable;
}

// How many places an arrow key moves the choice: -1 back, +1 on, 0 for others.
int ArrowStep(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            return -1;
        case Qt::Key_Right:
        case Qt::Key_Down:
            return 1;
        default:
            return 0;
    }
}

// Only the checked option of a group takes the focus with Tab; the others
// still take it with a click.
void FollowCheckedState(TRadioButton& button, bool checked) {
    button.setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

// A choice by mouse, Space, arrow key, program or assistive technology all
// end in the button becoming checked: Qt has then stored the check and
// unchecked the siblings, so OnClick runs last.
TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
    FollowCheckedState(*this, false);
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        FollowCheckedState(*this, checked);
        if (checked && OnClick) {
            OnClick(this);
        }
    });
}

QString TRadioButton::caption() const { return text(); }

void TRadioButton::setCaption(const QString& caption) { setText(caption); }

// The arrows move the choice through the group, wrapping round at its ends.
void TRadioButton::keyPressEvent(QKeyEvent* event) {
    const int step = ArrowStep(event->key());
    const QList<TRadioButton*> group = ChoosableOf(*this);
    const qsizetype here = group.indexOf(this);
    if (step == 0 || here < 0) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    TRadioButton* next = group.at((here + step + group.size()) % group.size());
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    next->setChecked(true);
    event->accept();
}

// Qt hands the group's tab stop to whichever option takes the focus, checked
// or not; it goes back to the checked one.
void TRadioButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    for (TRadioButton* option : GroupOf(*this)) {
        FollowCheckedState(*option, option->isChecked());
    }
}
