#include "TBitBtn.h"

#include "Glyphs.h"

namespace {

constexpr QSize kGlyphSize(18, 18);

}  // namespace

// Qt's push button draws the icon left of the text, the two centred together
// and 4 pixels apart.
TBitBtn::TBitBtn(QWidget* parent) : TButton(parent) { setIconSize(kGlyphSize); }

TBitBtnKind TBitBtn::kind() const { return kind_; }

// The kind brings its caption and glyph; a custom button keeps its own.
void TBitBtn::setKind(TBitBtnKind kind) {
    kind_ = kind;
    switch (kind) {
        case bkClose:
            setCaption(QStringLiteral("S&chließen"));
            setIcon(GlyphIcon(CloseGlyph()));
            break;
        case bkRetry:
            setCaption(QStringLiteral("&Wiederholen"));
            setIcon(GlyphIcon(RetryGlyph()));
            break;
        case bkCustom:
            break;
    }
}

void TBitBtn::Click() {
    if (kind_ == bkClose) {
        window()->close();
        return;
    }
    TButton::Click();
}
