#include "TScrollBar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <optional>

#include "EInvalidOperation.h"

namespace {

// Refuses a range whose max lies below min or below the page size.
void CheckRange(int min, int max, int pageSize) {
    if (max < min || max < pageSize) {
        throw EInvalidOperation("Eigenschaft Scrollbar außerhalb des zulässigen Bereichs");
    }
}

// A requested position moved into min..max; wide enough for any step.
int Clamped(qint64 request, int min, int max) {
    return static_cast<int>(std::clamp<qint64>(request, min, max));
}

// The position that a key asks for; nothing for a key that is no request.
std::optional<qint64> KeyRequest(const TScrollBar& bar, int key) {
    const qint64 current = bar.position();
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            return current - bar.smallChange();
        case Qt::Key_Right:
        case Qt::Key_Down:
            return current + bar.smallChange();
        case Qt::Key_PageUp:
            return current - bar.largeChange();
        case Qt::Key_PageDown:
            return current + bar.largeChange();
        case Qt::Key_Home:
            return bar.min();
        case Qt::Key_End:
            return bar.max();
        default:
            return std::nullopt;
    }
}

}  // namespace

TScrollBar::TScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setRange(0, 100);
    setValue(0);
    setSingleStep(1);
    setPageStep(1);
    setTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (OnChange) {
            OnChange(this);
        }
    });
}

int TScrollBar::min() const { return minimum(); }

int TScrollBar::max() const { return maximum(); }

int TScrollBar::position() const { return value(); }

int TScrollBar::smallChange() const { return singleStep(); }

int TScrollBar::largeChange() const { return pageStep(); }

int TScrollBar::pageSize() const { return pageSize_; }

void TScrollBar::setMin(int value) {
    CheckRange(value, max(), pageSize_);
    setMinimum(value);
}

void TScrollBar::setMax(int value) {
    CheckRange(min(), value, pageSize_);
    setMaximum(value);
}

void TScrollBar::setPosition(int value) { setValue(value); }

// Qt's own arrow buttons step by singleStep and trough clicks by pageStep, so
// the two changes are kept there.
void TScrollBar::setSmallChange(int value) { setSingleStep(value); }

void TScrollBar::setLargeChange(int value) { setPageStep(value); }

void TScrollBar::setPageSize(int value) {
    CheckRange(min(), max(), value);
    pageSize_ = value;
}

// Qt steps a horizontal scroll bar the other way round for Left and Right,
// so every key of the bar is mapped here.
void TScrollBar::keyPressEvent(QKeyEvent* event) {
    const std::optional<qint64> request = KeyRequest(*this, event->key());
    if (!request) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    setPosition(Clamped(*request, min(), max()));
    event->accept();
}

// The style draws no focus mark on a scroll bar: this draws the style's
// focus frame around the bar while it has the focus.
void TScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.state |= QStyle::State_KeyboardFocusChange;
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
