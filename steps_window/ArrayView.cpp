#include "ArrayView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>

#include "ArrayAccessible.h"
#include "CellLook.h"
#include "Utf8Text.h"
#include "step_texts.h"
#include "workbench.h"

namespace {

constexpr std::array<double, 8> kZooms = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0};
constexpr int kNormalZoomStep = 2;

// A font of the given pixel size, shrunk until the text fits the width.
QFont FittingFont(QFont font, int pixels, const QString& text, int width) {
    font.setPixelSize(pixels);
    while (pixels > 6 && QFontMetrics(font).horizontalAdvance(text) > width) {
        font.setPixelSize(--pixels);
    }
    return font;
}

// The cell's fill and its border, as wide as the look says in units of the
// grid's thin line; gives the border's width in pixels.
int PaintBox(QPainter& painter, const QRect& box, const CellLook& look, int line) {
    const int penWidth = look.borderWidth * line / 2 + line / 2;
    painter.fillRect(box, look.fill);
    QPen pen(look.border, penWidth);
    if (look.borderStyle == Qt::DashLine) pen.setDashPattern({2.0, 2.0});
    if (look.borderStyle == Qt::DotLine) pen.setDashPattern({1.0, 2.0});
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const double inset = penWidth / 2.0;
    painter.drawRect(QRectF(box).adjusted(inset, inset, -inset, -inset));
    return penWidth;
}

// The state's mark, if it has one, in the top right corner of inner, bold at
// the given pixel size, in the painter's pen; gives its width.
int PaintMark(QPainter& painter, const QRect& inner, const QString& mark, QFont font, int pixels) {
    if (mark.isEmpty()) return 0;
    font.setPixelSize(pixels);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(inner, Qt::AlignRight | Qt::AlignTop, mark);
    return QFontMetrics(font).horizontalAdvance(mark);
}

}  // namespace

ArrayView::ArrayView(QWidget* parent) : QWidget(parent), zoomStep_(kNormalZoomStep) {
    InstallArrayAccessibility();
    setObjectName(QStringLiteral("array"));
    setAccessibleName(QStringLiteral("Feld"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

ArrayView::~ArrayView() { ForgetCells(); }

void ArrayView::ArrayChanged(const Stepper& stepper) {
    stepper_ = stepper;
    shown_.clear();
    for (int p = 0; p < Count(); ++p) shown_.push_back(ShownAt(p));
    if (Picking()) cursor_ = std::min(cursor_, Count() - 1);
    mark_ = -1;
    ForgetCells();
    updateGeometry();
    update();
    QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}

// Each cell whose state or variables changed is repainted and told anew: a
// linear step changes two, a binary step may exclude half of the array. The
// focus mark goes back to the compared cell.
void ArrayView::Show(const Stepper& stepper) {
    if (shown_.size() != static_cast<std::size_t>(stepper.Size())) {
        ArrayChanged(stepper);
        return;
    }
    const CellGrid grid = Grid();
    const int marked = FocusedPosition();
    stepper_ = stepper;
    mark_ = -1;
    if (hasFocus() && marked != FocusedPosition()) {
        update(grid.Slot(marked));
        update(grid.Slot(FocusedPosition()));
    }
    for (int p = 0; p < Count(); ++p) {
        Shown now = ShownAt(p);
        if (now == shown_[static_cast<std::size_t>(p)]) continue;
        shown_[static_cast<std::size_t>(p)] = std::move(now);
        update(grid.Slot(p));
        TellCellChanged(p);
    }
    TellCurrent();
}

ArrayView::Shown ArrayView::ShownAt(int position) const {
    return {StateAt(position), RangeMarks(*stepper_, position)};
}

int ArrayView::FocusedPosition() const {
    if (Picking()) return cursor_;
    if (Count() == 0) return -1;
    return mark_ >= 0 ? mark_ : std::max(0, Current());
}

int ArrayView::Current() const {
    if (!stepper_) return -1;
    const auto step = stepper_->Current();
    return step ? step->position : -1;
}

void ArrayView::SetPicking(bool picking) {
    if (picking == Picking()) return;
    const int before = FocusedPosition();
    cursor_ = picking ? std::max(0, before) : -1;
    update(Grid().Slot(before));
    update(Grid().Slot(FocusedPosition()));
    if (picking) {
        emit cursorMoved(cursor_);
        TellFocus(cursor_);
    }
}

CellState ArrayView::StateAt(int position) const { return stepper_->StateOf(position); }

std::int32_t ArrayView::ValueAt(int position) const {
    return TestArray[static_cast<std::size_t>(position)];
}

QString ArrayView::Description(int position) const {
    return Utf8Text(CellDescription(position, ValueAt(position), StateAt(position),
                                    RangeMarks(*stepper_, position)));
}

QRect ArrayView::CellBox(int position) const { return Grid().Box(position); }

CellGrid ArrayView::Grid() const { return CellGrid(Count(), width(), Zoom()); }

double ArrayView::Zoom() const { return kZooms[static_cast<std::size_t>(zoomStep_)]; }

void ArrayView::ZoomIn() { SetZoomStep(std::min<int>(zoomStep_ + 1, kZooms.size() - 1)); }

void ArrayView::ZoomOut() { SetZoomStep(std::max(zoomStep_ - 1, 0)); }

void ArrayView::SetZoomStep(int step) {
    if (step == zoomStep_) return;
    zoomStep_ = step;
    updateGeometry();
    update();
}

int ArrayView::heightForWidth(int width) const { return CellGrid(Count(), width, Zoom()).Height(); }

QSize ArrayView::sizeHint() const {
    const int width = CellGrid(0, 0, Zoom()).Slot(10).x();
    return {width, heightForWidth(width)};
}

QSize ArrayView::minimumSizeHint() const {
    const CellGrid grid(0, 0, Zoom());
    return {grid.Slot(1).x(), grid.Slot(0).bottom()};
}

void ArrayView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    if (!stepper_) return;
    const CellGrid grid = Grid();
    const auto [first, last] = grid.PositionsIn(event->rect());
    for (int p = first; p <= last; ++p) {
        if (grid.Slot(p).intersects(event->rect())) PaintCell(painter, grid, p);
    }
    if (Picking() && grid.Slot(cursor_).intersects(event->rect())) PaintCursor(painter, grid);
    if (!Picking() && hasFocus() && Count() > 0) PaintFocusMark(painter, grid);
}

void ArrayView::PaintCell(QPainter& painter, const CellGrid& grid, int position) const {
    const CellLook look = LookOf(StateAt(position));
    const QRect box = grid.Box(position);
    const QString marks = Utf8Text(RangeMarks(*stepper_, position));
    const QString label =
        marks.isEmpty() ? QString::number(position) : QString::number(position) + u' ' + marks;
    painter.setPen(Qt::black);
    painter.setFont(FittingFont(font(), grid.LabelPixels(), label, box.width()));
    painter.drawText(grid.Label(position), Qt::AlignHCenter | Qt::AlignBottom, label);

    const int penWidth = PaintBox(painter, box, look, grid.Line());
    const QRect inner = box.adjusted(2 * penWidth, penWidth, -2 * penWidth, -penWidth);
    painter.setPen(look.ink);
    // The mark stands in the top right corner; the value keeps clear of it
    // on both sides, so that it stays centred.
    const int markWidth = PaintMark(painter, inner, look.mark, font(), grid.LabelPixels());
    const QString value = Utf8Text(GermanInteger(ValueAt(position)));
    const QRect valueArea = inner.adjusted(markWidth, 0, -markWidth, 0);
    QFont valueFont = font();
    valueFont.setBold(true);
    painter.setFont(FittingFont(valueFont, grid.ValuePixels(), value, valueArea.width()));
    painter.drawText(valueArea, Qt::AlignCenter, value);
}

// The cursor: the position label in white on the cursor's colour, and a
// frame of that colour around label and cell.
void ArrayView::PaintCursor(QPainter& painter, const CellGrid& grid) const {
    const QRect slot = grid.Slot(cursor_);
    const QRect label = grid.Label(cursor_);
    const QString text = QString::number(cursor_);
    painter.fillRect(label, CursorColour());
    painter.setPen(Qt::white);
    painter.setFont(FittingFont(font(), grid.LabelPixels(), text, label.width()));
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignBottom, text);
    const int width = 2 * grid.Line();
    QPen pen(CursorColour(), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double inset = width / 2.0;
    painter.drawRect(QRectF(slot).adjusted(inset, inset, -inset, -inset));
}

// The focus mark: a dashed frame of the cursor's colour around label and
// cell, lighter than the picking cursor's solid one.
void ArrayView::PaintFocusMark(QPainter& painter, const CellGrid& grid) const {
    const int width = grid.Line();
    QPen pen(CursorColour(), width);
    pen.setDashPattern({3.0, 2.0});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double inset = width / 2.0;
    painter.drawRect(QRectF(grid.Slot(FocusedPosition())).adjusted(inset, inset, -inset, -inset));
}

// While a cell is to be picked, the keys that move the cursor or pick are
// the view's own, not the window's step commands.
bool ArrayView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && Picking()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier &&
            (Target(cursor_, key->key()) >= 0 || key->key() == Qt::Key_Return ||
             key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

// Where a key moves the cursor or the focus mark from a cell; -1 for a key
// that does not move it.
int ArrayView::Target(int from, int key) const {
    const int columns = Grid().Columns();
    switch (key) {
        case Qt::Key_Left:
            return std::max(0, from - 1);
        case Qt::Key_Right:
            return std::min(Count() - 1, from + 1);
        case Qt::Key_Up:
            return from >= columns ? from - columns : from;
        case Qt::Key_Down:
            return from + columns < Count() ? from + columns : from;
        case Qt::Key_Home:
            return 0;
        case Qt::Key_End:
            return Count() - 1;
        default:
            return -1;
    }
}

// Outside picking, Left and Right are the window's steps: the focus mark
// moves by the other keys alone.
int ArrayView::MarkTarget(int key) const {
    if (Count() == 0 || key == Qt::Key_Left || key == Qt::Key_Right) return -1;
    return Target(FocusedPosition(), key);
}

void ArrayView::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!Picking()) {
        const int target = MarkTarget(event->key());
        if (target < 0) {
            QWidget::keyPressEvent(event);
            return;
        }
        MoveFocus(target);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            emit cellClicked(cursor_);
            return;
        case Qt::Key_Escape:
            emit pickingCancelled();
            return;
        default:
            break;
    }
    const int target = Target(cursor_, event->key());
    if (target < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    MoveFocus(target);
}

// Moves the cursor while a cell is to be picked, the focus mark otherwise.
void ArrayView::MoveFocus(int position) {
    const int before = FocusedPosition();
    if (position == before) return;
    (Picking() ? cursor_ : mark_) = position;
    update(Grid().Slot(before));
    update(Grid().Slot(position));
    emit cursorMoved(position);
    TellFocus(position);
}

void ArrayView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit cellsMoved();
}

// Qt tells a screen reader of the view's own focus after this returns; the
// cell under the focus mark is told of after that, so that the reader names
// that cell, not only the list's size.
void ArrayView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    emit focusChanged(true);
    QMetaObject::invokeMethod(
        this, [this] { TellFocus(FocusedPosition()); }, Qt::QueuedConnection);
}

void ArrayView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    emit focusChanged(false);
}

void ArrayView::mousePressEvent(QMouseEvent* event) {
    const int position = PositionAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && position >= 0) emit cellClicked(position);
    QWidget::mousePressEvent(event);
}

QAccessibleInterface* ArrayView::CellInterface(int position) {
    if (position < 0 || position >= Count()) return nullptr;
    if (cellIds_.size() < static_cast<std::size_t>(Count())) cellIds_.resize(Count(), 0);
    QAccessible::Id& id = cellIds_[static_cast<std::size_t>(position)];
    if (id == 0) id = QAccessible::registerAccessibleInterface(new CellAccessible(this, position));
    return QAccessible::accessibleInterface(id);
}

void ArrayView::ForgetCells() {
    for (const QAccessible::Id id : cellIds_) {
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
    cellIds_.clear();
}

void ArrayView::TellCellChanged(int position) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    event.setChild(position);
    QAccessible::updateAccessibility(&event);
}

// The cell being compared is the list's selected item, and its focused one
// while the list has the keyboard focus.
void ArrayView::TellCurrent() {
    if (Current() < 0) return;
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(Current());
    QAccessible::updateAccessibility(&selection);
    TellFocus(FocusedPosition());
}

void ArrayView::TellFocus(int position) {
    if (!hasFocus() || position < 0) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(position);
    QAccessible::updateAccessibility(&focus);
}
