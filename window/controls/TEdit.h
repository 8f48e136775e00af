#pragma once

#include <QLineEdit>

// A one-line edit field with a sunken border whose height follows its font.
// Disabled, it takes neither the focus nor typing, reads as read-only to
// assistive technology and shows its text grey, yet readable.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitToFont();
    void GreyReadably();
    void FollowEnabled();
};
