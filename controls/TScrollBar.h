#pragma once

#include <QScrollBar>

#include "TNotifyEvent.h"

// A horizontal scroll bar whose position always lies in min..max; a focus
// frame shows while it has the focus. Every
// request, from the user, the program or assistive technology, is clamped
// into that range first; OnChange runs, after the new position is stored,
// exactly when the clamped position differs from the old one. A bound that
// moves the position runs OnChange before its setter returns.
//
// Keys while focused: Left/Up -smallChange, Right/Down +smallChange,
// Page Up -largeChange, Page Down +largeChange, Home min, End max. A trough
// click moves by largeChange towards the click. A largeChange of 0 is kept
// and makes page requests do nothing. Dragging the thumb reports every
// intermediate position.
//
// A range whose max lies below min or below pageSize is refused with
// EInvalidOperation before anything changes.
class TScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit TScrollBar(QWidget* parent = nullptr);

    int min() const;
    int max() const;
    int position() const;
    int smallChange() const;
    int largeChange() const;
    int pageSize() const;

    void setMin(int value);
    void setMax(int value);
    void setPosition(int value);
    void setSmallChange(int value);
    void setLargeChange(int value);
    void setPageSize(int value);

    TNotifyEvent OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int pageSize_ = 0;
};
