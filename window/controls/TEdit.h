#pragma once

#include <QLineEdit>

// A one-line edit field with a sunken border whose height follows its font.
// Disabled, it takes neither the focus nor typing and shows its text grey.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitToFont();
};
