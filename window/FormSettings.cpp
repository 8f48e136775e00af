#include "FormSettings.h"

#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <optional>

#include "Colours.h"
#include "Glyphs.h"
#include "Unit1.h"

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
    QWidget* control;
    const FontDescription& font;
};

// Families of metric twins or close stand-ins for the families named above.
// "Arial Black" has figures 0.667 em wide and colon and space 0.333 em, so
// "23 : 59 : 59 : 999" takes about 171 pixels at its 19-pixel em. Of the heavy
// sans faces that Debian packages, DejaVu Sans Bold comes closest (181 pixels;
// figures 0.696 em, colon 0.400, space 0.348) and still fits a time panel;
// Roboto Black (144), Liberation Sans Bold (146) and Nimbus Sans Bold (146)
// are narrower by far.
void InstallFontSubstitutes() {
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Arial Black", {"DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
}

// The substitutes come first, so that a system whose own font of the named
// family is another (Windows' "MS Sans Serif" is a bitmap font) draws the
// window with the same faces as every other.
QFont FontFor(const FontDescription& description) {
    QFont font;
    font.setFamilies(QFont::substitutes(description.family) << description.family);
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

// Every control with a font of its own; all others use the window font.
void ApplyControlFonts(const Ui::TForm1& form) {
    const ControlFont controlFonts[] = {
        {form.Label1, kTitleFont},         {form.Button5, kCommandFont},
        {form.Label2, kResultFont},        {form.Panel2, kDisplayFont},
        {form.Panel3, kDisplayFont},       {form.Panel4, kDisplayFont},
        {form.Edit3, kDisplayFont},        {form.Edit2, kDisplayFont},
        {form.StaticText1, kRedNoteFont},  {form.StaticText7, kGreenNoteFont},
        {form.StaticText12, kRedNoteFont}, {form.StaticText13, kRedNoteFont},
        {form.Edit4, kDisplayFont},
    };
    for (const ControlFont& entry : controlFonts) {
        ApplyFont(entry.control, entry.font);
    }
}

}  // namespace

void ApplyFormSettings(TForm1& form) {
    InstallFontSubstitutes();
    ApplyFont(&form, kWindowFont);
    ApplyControlFonts(form);
    form.setWindowIcon(QPixmap::fromImage(MonitorIcon()));
}
