#include "FormSettings.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <optional>

#include "Colours.h"
#include "Glyphs.h"

namespace {

struct FontDescription {
    const char* family;
    int pixelHeight;
    QFont::Weight weight;
    bool italic;
    std::optional<QColor> colour;
};

const FontDescription kWindowFont{"MS Sans Serif", 11, QFont::Normal, false, std::nullopt};
const FontDescription kTitleFont{"Times New Roman", 19, QFont::Bold, true, clMaroon};
const FontDescription kResultFont{"Times New Roman", 27, QFont::Bold, true, std::nullopt};
const FontDescription kDisplayFont{"Arial Black", 19, QFont::Black, false, std::nullopt};
const FontDescription kCommandFont{"MS Sans Serif", 11, QFont::Bold, false, clBlack};
const FontDescription kRedNoteFont{"MS Sans Serif", 11, QFont::Normal, false, clRed};
const FontDescription kGreenNoteFont{"MS Sans Serif", 11, QFont::Normal, false, clGreen};

struct ControlFont {
    const char* control;
    const FontDescription& font;
};

// Every control with a font of its own; all others use the window font.
const ControlFont kControlFonts[] = {
    {"Label1", kTitleFont},          {"Button5", kCommandFont},      {"Label2", kResultFont},
    {"Panel2", kDisplayFont},        {"Panel3", kDisplayFont},       {"Panel4", kDisplayFont},
    {"Edit3", kDisplayFont},         {"Edit2", kDisplayFont},        {"StaticText1", kRedNoteFont},
    {"StaticText7", kGreenNoteFont}, {"StaticText12", kRedNoteFont}, {"StaticText13", kRedNoteFont},
    {"Edit4", kDisplayFont},
};

// Families of metric twins or close stand-ins for the families named above.
void InstallFontSubstitutes() {
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial Black", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
}

QFont FontFor(const FontDescription& description) {
    QFont font(description.family);
    font.setPixelSize(description.pixelHeight);
    font.setWeight(description.weight);
    font.setItalic(description.italic);
    return font;
}

void ApplyFont(QWidget* control, const FontDescription& description) {
    control->setFont(FontFor(description));
    if (description.colour) {
        QPalette palette = control->palette();
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(QPalette::Active, role, *description.colour);
            palette.setColor(QPalette::Inactive, role, *description.colour);
        }
        control->setPalette(palette);
    }
}

}  // namespace

void ApplyFormSettings(QWidget* form) {
    InstallFontSubstitutes();
    ApplyFont(form, kWindowFont);
    for (const ControlFont& entry : kControlFonts) {
        ApplyFont(form->findChild<QWidget*>(entry.control), entry.font);
    }
    form->setWindowIcon(QPixmap::fromImage(MonitorIcon()));
}
