#pragma once

#include <QAccessible>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "CellGrid.h"
#include "stepper.h"

// The array as rows of cells, each with its position above and its value
// inside, marked as the stepper marks it: plain, being compared, done or
// found. It paints only the cells that need it, tells a screen reader of
// every cell as an item of a list, and scales with its zoom level. While the
// view has the keyboard focus, a focus mark stands on one cell, the one a
// screen reader is told has the focus: the cell being compared, until Home,
// End, Up or Down move the mark, which the next step takes back to the
// compared cell (Left and Right stay the window's steps). While a cell is to
// be picked, a cursor marks one cell instead: the arrows, Home and End move
// it, Return or Space picks its cell, as a click does, Escape gives up.
class ArrayView : public QWidget {
    Q_OBJECT

public:
    explicit ArrayView(QWidget* parent = nullptr);
    ~ArrayView() override;

    // Positions 0..N-1 of the test array have new values.
    void ArrayChanged(const Stepper& stepper);
    // The scan has moved: shows the cells the stepper marks anew; a stepper
    // over another dimension counts as a new array.
    void Show(const Stepper& stepper);

    int Count() const { return stepper_ ? stepper_->Size() : 0; }
    CellState StateAt(int position) const;
    std::int32_t ValueAt(int position) const;
    // The position of the last comparison, -1 before the first.
    int Current() const;
    // Whether a cell is to be picked; the cursor starts on the focused cell
    // (the one being compared, or the first, unless a key moved the mark).
    void SetPicking(bool picking);
    bool Picking() const { return cursor_ >= 0; }
    // The cell under the cursor, -1 while none is to be picked.
    int Cursor() const { return cursor_; }
    // The cell a screen reader is told has the focus: the cursor's; else the
    // focus mark's, where a key moved it since the last step; else the one
    // being compared, or the first before any comparison; -1 without cells.
    int FocusedPosition() const;
    QString Description(int position) const;
    QRect CellBox(int position) const;
    CellGrid Grid() const;
    double Zoom() const;
    void ZoomIn();
    void ZoomOut();

    // The accessible item of one cell, made on first use.
    QAccessibleInterface* CellInterface(int position);
    int PositionAt(QPoint point) const { return Grid().PositionAt(point); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A cell was clicked, or picked by key.
    void cellClicked(int position);
    // The cursor, or the focus mark, is on a new cell.
    void cursorMoved(int position);
    // Escape: no cell is to be picked after all.
    void pickingCancelled();
    // The view has gained or lost the keyboard focus.
    void focusChanged(bool focused);
    // The cells lie anew, after a zoom or a new width.
    void cellsMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PaintCell(QPainter& painter, const CellGrid& grid, int position) const;
    void PaintCursor(QPainter& painter, const CellGrid& grid) const;
    void PaintFocusMark(QPainter& painter, const CellGrid& grid) const;
    int Target(int from, int key) const;
    int MarkTarget(int key) const;
    void MoveFocus(int position);
    void TellFocus(int position);
    void TellCellChanged(int position);
    void TellCurrent();
    void ForgetCells();
    void SetZoomStep(int step);

    // What each cell showed when last painted or told: its state and the
    // binary search's variables that point at it.
    struct Shown {
        CellState state;
        std::string marks;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    Shown ShownAt(int position) const;

    std::optional<Stepper> stepper_;
    std::vector<Shown> shown_;
    int zoomStep_;
    int cursor_ = -1;
    // Where Home, End, Up or Down put the focus mark since the last step; -1
    // while it stands on the compared cell.
    int mark_ = -1;
    std::vector<QAccessible::Id> cellIds_;
};
