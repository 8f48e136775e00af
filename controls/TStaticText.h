#pragma once

#include "TLabel.h"

// A fixed text: sizes itself like a label, no border, no tab stop.
class TStaticText : public TLabel {
    Q_OBJECT

public:
    explicit TStaticText(QWidget* parent = nullptr);
};
