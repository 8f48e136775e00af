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
    ForgetCells();
    updateGeometry();
    update();
    QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}

// Each cell whose state or variables changed is repainted and told anew: a
// linear step changes two, a binary step may exclude half of the array.
void ArrayView::Show(const Stepper& stepper) {
    if (shown_.size() != static_cast<std::size_t>(stepper.Size())) {
        ArrayChanged(stepper);
        return;
    }
    stepper_ = stepper;
    const CellGrid grid = Grid();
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

int ArrayView::Current() const {
    if (!stepper_) return -1;
    const auto step = stepper_->Current();
    return step ? step->position : -1;
}

void ArrayView::SetPicking(bool picking) {
    if (picking == Picking()) return;
    const int before = cursor_;
    cursor_ = picking ? std::max(0, Current()) : -1;
    update(Grid().Slot(std::max(before, cursor_)));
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

// While a cell is to be picked, the keys that move the cursor or pick are
// the view's own, not the window's step commands.
bool ArrayView::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && Picking()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier &&
            (CursorTarget(key->key()) >= 0 || key->key() == Qt::Key_Return ||
             key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

// Where a key moves the cursor; -1 for a key that does not move it.
int ArrayView::CursorTarget(int key) const {
    const int columns = Grid().Columns();
    switch (key) {
        case Qt::Key_Left:
            return std::max(0, cursor_ - 1);
        case Qt::Key_Right:
            return std::min(Count() - 1, cursor_ + 1);
        case Qt::Key_Up:
            return cursor_ >= columns ? cursor_ - columns : cursor_;
        case Qt::Key_Down:
            return cursor_ + columns < Count() ? cursor_ + columns : cursor_;
        case Qt::Key_Home:
            return 0;
        case Qt::Key_End:
            return Count() - 1;
        default:
            return -1;
    }
}

void ArrayView::keyPressEvent(QKeyEvent* event) {
    if (!Picking() || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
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
    const int target = CursorTarget(event->key());
    if (target < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    MoveCursor(target);
}

void ArrayView::MoveCursor(int position) {
    if (position == cursor_) return;
    update(Grid().Slot(cursor_));
    cursor_ = position;
    update(Grid().Slot(cursor_));
    emit cursorMoved(cursor_);
    TellFocus(cursor_);
}

void ArrayView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit cellsMoved();
}

void ArrayView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    emit focusChanged(true);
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
