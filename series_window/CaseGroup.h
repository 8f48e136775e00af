#pragma once

#include <QWidget>

class QLabel;

// The check boxes of the cases under their caption "Fälle:": a group to
// assistive technology, labelled by the caption, and nothing drawn of its
// own. The caption is no buddy: it gives no access key of its own. It
// belongs to the same form as the group and lives as long.
class CaseGroup : public QWidget {
    Q_OBJECT

public:
    explicit CaseGroup(QLabel* caption, QWidget* parent = nullptr);

    QLabel* caption() const { return caption_; }

private:
    QLabel* caption_;
};
