#pragma once

#include <QRadioButton>

#include "TNotifyEvent.h"

// An option of the group formed by the option buttons of one parent. When an
// unchecked option is chosen (mouse, keyboard or assistive technology) it
// becomes checked and the group's only tab stop, then its siblings become
// unchecked, and only then does its OnClick run. Choosing the checked
// option runs nothing. Left/Up and Right/Down choose the previous and next
// option of the group.
class TRadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit TRadioButton(QWidget* parent = nullptr);

    QString caption() const;
    void setCaption(const QString& caption);

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
