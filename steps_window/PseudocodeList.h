#pragma once

#include <QListWidget>

#include "step.h"

// The presence search as short German pseudocode, one item per line, the
// line being executed marked by colour, weight and an arrow, and named the
// current one for a screen reader. The user reads it; nothing in it can be
// chosen.
class PseudocodeList : public QListWidget {
    Q_OBJECT

public:
    explicit PseudocodeList(QWidget* parent = nullptr);

    void Show(PseudocodeLine current);
    PseudocodeLine Current() const { return current_; }

    QSize sizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void MarkCurrentRow();

    PseudocodeLine current_ = PseudocodeLine::Loop;
};
