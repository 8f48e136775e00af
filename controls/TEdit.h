#pragma once

#include <QLineEdit>

// A one-line edit field with a sunken border whose height follows its font.
// Disabled, it takes neither the focus nor typing, reads as read-only to
// assistive technology and shows its text grey, yet readable. It takes texts
// of any length.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    // The height that the form stores for the edit, the one its font gives on
    // the screen the form was made for. The edit keeps it, scaled with the
    // screen, unless its font needs more.
    void setStoredHeight(int height);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitToFont();
    void GreyReadably();
    void FollowEnabled();

    int storedHeight_ = 0;
};
