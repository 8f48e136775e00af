#pragma once

#include "TButton.h"

enum TBitBtnKind {
    bkCustom,
    // "S&chließen" under a door and lamp glyph: closes the window.
    bkClose,
    // "&Wiederholen" under two circling arrows: runs OnClick only.
    bkRetry,
};

// A button with a glyph left of its caption; its kind supplies caption,
// glyph and what a click does.
class TBitBtn : public TButton {
    Q_OBJECT

public:
    explicit TBitBtn(QWidget* parent = nullptr);

    TBitBtnKind kind() const;
    void setKind(TBitBtnKind kind);

protected:
    void Click() override;

private:
    TBitBtnKind kind_ = bkCustom;
};
