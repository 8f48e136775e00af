#pragma once

#include <QAccessibleWidget>
#include <vector>

class TForm;

// What assistive technology sees of a TForm: a window named by its caption.
// Its children are the client area and, while they are on show, the scroll
// bars that appear when the window is smaller than its content.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(TForm* form);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    std::vector<QWidget*> Children() const;
};
