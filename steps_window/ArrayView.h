#pragma once

#include <QAccessible>
#include <QWidget>
#include <optional>
#include <vector>

#include "CellGrid.h"
#include "stepper.h"

// The array as rows of cells, each with its position above and its value
// inside, marked as the stepper marks it: plain, being compared, done or
// found. It paints only the cells that need it, tells a screen reader of
// every cell as an item of a list, and scales with its zoom level.
class ArrayView : public QWidget {
    Q_OBJECT

public:
    explicit ArrayView(QWidget* parent = nullptr);
    ~ArrayView() override;

    // Positions 0..N-1 of the test array have new values.
    void ArrayChanged(const Stepper& stepper);
    // The scan has moved: shows the cells the stepper marks anew.
    void Show(const Stepper& stepper);

    int Count() const { return stepper_ ? stepper_->Size() : 0; }
    CellState StateAt(int position) const;
    std::int32_t ValueAt(int position) const;
    // The position of the last comparison, -1 before the first.
    int Current() const { return stepper_ ? stepper_->Taken() - 1 : -1; }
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
    void cellClicked(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PaintCell(QPainter& painter, const CellGrid& grid, int position) const;
    void TellCellChanged(int position);
    void TellCurrent();
    void ForgetCells();
    void SetZoomStep(int step);

    std::optional<Stepper> stepper_;
    int zoomStep_;
    std::vector<QAccessible::Id> cellIds_;
};
