#pragma once

#include <QWidget>

// The check boxes of the cases under their caption "Fälle:": a group to
// assistive technology, labelled by the caption, and nothing drawn of its
// own.
class CaseGroup : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};
