#include "TStaticText.h"

TStaticText::TStaticText(QWidget* parent) : TLabel(parent) { setFrameShape(QFrame::NoFrame); }
