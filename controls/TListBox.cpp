#include "TListBox.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "AccessibleControls.h"

namespace {

constexpr std::size_t kDefaultCapacity = 1'000'000;

// Room between the left edge of a line and its text.
constexpr int kTextMargin = 2;

}  // namespace

TListBox::TListBox(QWidget* parent) : QAbstractScrollArea(parent), capacity_(kDefaultCapacity) {
    InstallAccessibleControls();
    values_.reserve(capacity_);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    UpdateScrollRange();
}

void TListBox::Clear() {
    values_.clear();
    itemIndex_ = -1;
    // The range of an empty list is 0..0, which brings the top back to 0.
    UpdateScrollRange();
    viewport()->update();
    if (!refreshPending_) {
        ScheduleRefresh();
    }
}

int TListBox::count() const { return static_cast<int>(values_.size()); }

QString TListBox::line(int index) const {
    if (index < 0 || index >= count()) {
        return QString();
    }
    return QString::number(values_[static_cast<std::size_t>(index)]);
}

QRect TListBox::lineRect(int index) const {
    return QRect(0, (index - topIndex()) * itemHeight_, viewport()->width(), itemHeight_);
}

int TListBox::lineAt(QPoint position) const {
    if (!viewport()->rect().contains(position)) {
        return -1;
    }
    const int index = topIndex() + position.y() / itemHeight_;
    return index < count() ? index : -1;
}

int TListBox::itemIndex() const { return itemIndex_; }

int TListBox::topIndex() const { return verticalScrollBar()->value(); }

int TListBox::linesShown() const {
    const int partly = (viewport()->height() + itemHeight_ - 1) / itemHeight_;
    return std::clamp(count() - topIndex(), 0, std::max(1, partly));
}

int TListBox::focusIndex() const {
    if (count() == 0) {
        return -1;
    }
    return itemIndex_ >= 0 ? itemIndex_ : topIndex();
}

int TListBox::itemHeight() const { return itemHeight_; }

void TListBox::setItemHeight(int height) {
    itemHeight_ = std::max(1, height);
    UpdateScrollRange();
    viewport()->update();
}

std::size_t TListBox::capacity() const { return capacity_; }

void TListBox::setCapacity(std::size_t lines) {
    std::vector<std::int32_t> values;
    values.reserve(std::max(lines, values_.size()));
    values.assign(values_.begin(), values_.end());
    values_.swap(values);
    capacity_ = lines;
}

void TListBox::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int first = topIndex() + std::max(0, area.top()) / itemHeight_;
    const int last = std::min(count() - 1, topIndex() + area.bottom() / itemHeight_);
    for (int index = first; index <= last; ++index) {
        PaintLine(painter, index);
    }
    PaintFocus(painter);
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    const std::optional<int> target = KeyTarget(event->key());
    if (!target) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (count() > 0) {
        Select(*target);
    }
    event->accept();
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const int index = lineAt(event->position().toPoint());
    if (index >= 0) {
        Select(index);
    }
    event->accept();
}

// The focus rectangle is drawn in the viewport, which the frame's own
// repaint on a change of focus leaves alone.
// Qt tells assistive technology of the list's focus after this returns; the
// selected line is told of after that, so a screen reader speaks the list
// and then that line. With no line selected the list alone is told: the
// first Down then selects the line with the focus mark, and the move of the
// focus from the list to that line makes a screen reader name it (Orca says
// nothing of a line that already had the focus but "selected").
void TListBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    QMetaObject::invokeMethod(this, &TListBox::NotifySelectedLine, Qt::QueuedConnection);
}

void TListBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void TListBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRange();
}

void TListBox::ScheduleRefresh() {
    refreshPending_ = true;
    QMetaObject::invokeMethod(this, &TListBox::Refresh, Qt::QueuedConnection);
}

// Runs once in each turn of the event loop in which lines came or went.
void TListBox::Refresh() {
    refreshPending_ = false;
    UpdateScrollRange();
    viewport()->update();
    AnnounceLines();
}

// Tells assistive technology once that the list holds new lines, however
// many: a fill of a million lines is one announcement, not a million.
void TListBox::AnnounceLines() {
    if (!QAccessible::isActive() || count() == 0) {
        return;
    }
    QAccessibleEvent added(this, QAccessible::ObjectCreated);
    added.setChild(0);
    QAccessible::updateAccessibility(&added);
}

// The bar scrolls by whole lines: its value is the top line, its page the
// lines that fit entirely, so at its maximum the last line is fully in sight.
void TListBox::UpdateScrollRange() {
    const int sight = std::max(1, LinesInSight());
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(sight);
    bar->setRange(0, std::max(0, count() - sight));
}

int TListBox::LinesInSight() const { return viewport()->height() / itemHeight_; }

void TListBox::Select(int index) {
    ScrollIntoView(index);
    if (index == itemIndex_) {
        return;
    }
    itemIndex_ = index;
    viewport()->update();
    NotifySelection();
}

void TListBox::ScrollIntoView(int index) {
    if (index < 0) {
        return;
    }
    UpdateScrollRange();
    const int top = topIndex();
    const int sight = std::max(1, LinesInSight());
    if (index < top) {
        verticalScrollBar()->setValue(index);
    } else if (index >= top + sight) {
        verticalScrollBar()->setValue(index - sight + 1);
    }
}

void TListBox::NotifySelection() {
    if (!QAccessible::isActive() || itemIndex_ < 0) {
        return;
    }
    NotifyLine(QAccessible::Selection, itemIndex_);
    if (hasFocus()) {
        NotifyLine(QAccessible::Focus, itemIndex_);
    }
}

void TListBox::NotifySelectedLine() {
    if (!QAccessible::isActive() || !hasFocus() || itemIndex_ < 0) {
        return;
    }
    NotifyLine(QAccessible::Focus, itemIndex_);
}

// The accessible children are the lines in sight, counted from the top one.
// A selection scrolls its line into sight; a line the scroll bar took out of
// sight is told of again once a key brings it back.
void TListBox::NotifyLine(QAccessible::Event type, int index) {
    if (index < topIndex() || index >= topIndex() + linesShown()) {
        return;
    }
    QAccessibleEvent event(this, type);
    event.setChild(index - topIndex());
    QAccessible::updateAccessibility(&event);
}

// The line that a navigation key selects; none for the keys the list leaves
// to its parent.
std::optional<int> TListBox::KeyTarget(int key) const {
    const int page = std::max(1, LinesInSight());
    switch (key) {
        case Qt::Key_Up:
            return Step(-1);
        case Qt::Key_Down:
            return Step(+1);
        case Qt::Key_PageUp:
            return Step(-page);
        case Qt::Key_PageDown:
            return Step(+page);
        case Qt::Key_Home:
            return 0;
        case Qt::Key_End:
            return count() - 1;
        default:
            return std::nullopt;
    }
}

// Moving from no selection starts at the top line in sight, where the focus
// rectangle stands.
int TListBox::Step(int lines) const {
    if (itemIndex_ < 0) {
        return std::min(topIndex(), count() - 1);
    }
    return std::clamp(itemIndex_ + lines, 0, count() - 1);
}

void TListBox::PaintLine(QPainter& painter, int index) const {
    const QRect rect = lineRect(index);
    const bool selected = index == itemIndex_;
    if (selected) {
        painter.fillRect(rect, palette().brush(QPalette::Highlight));
    }
    painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(rect.adjusted(kTextMargin, 0, -kTextMargin, 0),
                     Qt::AlignLeft | Qt::AlignVCenter, line(index));
}

// The focus rectangle marks the line on which the keys act: the selected
// one, or the top line in sight when none is selected.
void TListBox::PaintFocus(QPainter& painter) const {
    if (!hasFocus() || count() == 0) {
        return;
    }
    const int index = focusIndex();
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = lineRect(index);
    option.state |= QStyle::State_KeyboardFocusChange;
    option.backgroundColor =
        palette().color(index == itemIndex_ ? QPalette::Highlight : QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
