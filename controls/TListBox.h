#pragma once

#include <QAbstractScrollArea>
#include <QAccessible>
#include <cstdint>
#include <optional>
#include <vector>

#include "EOutOfResources.h"

class QPainter;

// A list of the values of a fill, one line per value, in the order they were
// appended, each line reading as its value in decimal digits. It keeps only
// the values and paints only the lines in sight, so a million appends cost
// little more than storing the values. Single selection; a vertical scroll
// bar when the lines do not fit; a tab stop. Assistive technology reads its
// lines through an accessible interface of its own, and is told once per
// turn of the event loop in which lines came that the list holds new ones.
//
// It takes at most capacity() lines; one more append throws EOutOfResources.
class TListBox : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TListBox(QWidget* parent = nullptr);

    // Removes every line, shows the top of the list and selects nothing.
    void Clear();

    // Adds a line for value at the end of the list.
    void Append(std::int32_t value) {
        if (values_.size() >= capacity_) {
            throw EOutOfResources();
        }
        values_.push_back(value);
        if (!refreshPending_) {
            ScheduleRefresh();
        }
    }

    int count() const;
    QString line(int index) const;

    // Where line index lies in the viewport, in sight or not.
    QRect lineRect(int index) const;
    // The line under a point of the viewport, or -1 when no line is there.
    int lineAt(QPoint position) const;

    // The selected line, or -1 when none is.
    int itemIndex() const;

    // The line that carries the focus mark while the list has the focus:
    // the selected line, or the top line while none is selected; -1 while
    // the list is empty.
    int focusIndex() const;

    // The line shown at the top.
    int topIndex() const;
    // How many lines from the top one are at least partly in sight: never
    // none while the list holds a line there, since assistive technology is
    // told of lines through the first of them.
    int linesShown() const;

    int itemHeight() const;
    void setItemHeight(int height);

    // The most lines the list takes. Lines it holds already stay, even
    // beyond a smaller capacity; the next append is then refused.
    std::size_t capacity() const;
    void setCapacity(std::size_t lines);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ScheduleRefresh();
    void Refresh();
    void AnnounceLines();
    void UpdateScrollRange();
    int LinesInSight() const;

    void Select(int index);
    void ScrollIntoView(int index);
    void NotifySelection();
    void NotifySelectedLine();
    void NotifyLine(QAccessible::Event type, int index);
    std::optional<int> KeyTarget(int key) const;
    int Step(int lines) const;

    void PaintLine(QPainter& painter, int index) const;
    void PaintFocus(QPainter& painter) const;

    std::vector<std::int32_t> values_;
    std::size_t capacity_;
    bool refreshPending_ = false;
    int itemHeight_ = 13;
    int itemIndex_ = -1;
};
