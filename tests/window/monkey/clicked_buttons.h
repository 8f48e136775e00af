#pragma once

#include <vector>

#include "Unit1.h"

// The buttons of a window that were clicked since the last Clear(), in
// order.
class ClickedButtons {
public:
    explicit ClickedButtons(TForm1& form) {
        for (TButton* button : form.findChildren<TButton*>()) {
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [this, button] { clicked_.push_back(button); });
        }
    }

    void Clear() { clicked_.clear(); }

    const std::vector<TButton*>& buttons() const { return clicked_; }

private:
    std::vector<TButton*> clicked_;
};
