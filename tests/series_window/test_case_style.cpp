#include <gtest/gtest.h>

#include <QImage>
#include <QScatterSeries>
#include <array>
#include <cmath>
#include <iostream>
#include <set>
#include <string>

#include "CaseStyle.h"
#include "ComparisonChart.h"
#include "ResultsTable.h"
#include "SeriesIcon.h"
#include "TimeChart.h"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// How a colour looks to most people, and to those without red cones
// (protanopia) or green cones (deuteranopia): the widely used full-severity
// simulation matrices of a physiological model of colour vision, applied in
// linear RGB.
struct Vision {
    const char* name;
    Matrix matrix;
};

constexpr std::array<Vision, 3> kVisions = {{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
}};

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Lab {
    double l;
    double a;
    double b;
};

// CIELAB under D65 of a colour as the vision sees it.
Lab Seen(QColor colour, const Matrix& m) {
    const std::array<double, 3> rgb = {Linear(colour.red()), Linear(colour.green()),
                                       Linear(colour.blue())};
    std::array<double, 3> seen{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) seen[i] += m[i][j] * rgb[j];
        seen[i] = std::clamp(seen[i], 0.0, 1.0);
    }
    const double x = (0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2]) / 0.95047;
    const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
    const double z = (0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2]) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Clear margins: lightness alone tells the cases apart in a grey print or to
// a student who mixes colours up, and the whole difference is far above
// what two neighbouring markers need.
constexpr double kLightnessMargin = 15;
constexpr double kColourMargin = 30;

struct Palette {
    const char* name;
    std::array<QColor, kCaseCount> colours;
    bool distinct;
};

void PrintTo(const Palette& p, std::ostream* out) { *out << p.name; }

class CasePalette : public testing::TestWithParam<Palette> {};

// Every pair of cases differs by the margins in every vision; the former red
// and green, of nearly one lightness, do not, so the check tells them apart.
TEST_P(CasePalette, DiffersInLightnessAndColourInEveryVision) {
    const Palette& palette = GetParam();
    bool distinct = true;
    for (const Vision& vision : kVisions) {
        for (std::size_t i = 0; i < kCaseCount; ++i) {
            for (std::size_t j = i + 1; j < kCaseCount; ++j) {
                const Lab p = Seen(palette.colours[i], vision.matrix);
                const Lab q = Seen(palette.colours[j], vision.matrix);
                const double lightness = std::abs(p.l - q.l);
                const double colour = std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
                std::cout << palette.name << ", " << vision.name << ", cases " << i << " and " << j
                          << ": lightness differs by " << lightness << ", colour by " << colour
                          << '\n';
                distinct = distinct && lightness >= kLightnessMargin && colour >= kColourMargin;
            }
        }
    }
    EXPECT_EQ(distinct, palette.distinct);
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, CasePalette,
    testing::Values(Palette{"cases",
                            {CaseColour(SearchCase::Best), CaseColour(SearchCase::Average),
                             CaseColour(SearchCase::Worst)},
                            true},
                    Palette{"green_blue_red",
                            {QColor(0x1b, 0x7a, 0x2f), QColor(0x1f, 0x4e, 0xc8),
                             QColor(0xc0, 0x1c, 0x28)},
                            false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CaseStyle, EachCaseHasAShapeOfItsOwn) {
    std::set<int> shapes;
    for (const SearchCase c : kAllCases) shapes.insert(CaseShape(c));
    EXPECT_EQ(shapes.size(), kCaseCount);
}

// The charts, the table's headers and the icon show each case in its colour.
TEST(CaseStyle, ChartsTableAndIconUseTheCasesColours) {
    ComparisonChart comparisons;
    TimeChart times;
    ResultsTable table;
    for (const SearchCase c : kAllCases) {
        for (QXYSeries* series : {comparisons.Measured(c), times.Measured(c)}) {
            auto* scatter = static_cast<QScatterSeries*>(series);
            EXPECT_EQ(scatter->color(), CaseColour(c));
            EXPECT_EQ(scatter->markerShape(), CaseShape(c));
        }
    }
    for (int column = 1; column < table.columnCount(); ++column) {
        const QImage marker = table.horizontalHeaderItem(column)->icon().pixmap(16).toImage();
        const QString header = table.horizontalHeaderItem(column)->text();
        const SearchCase c = header.contains(QStringLiteral("bester"))      ? SearchCase::Best
                             : header.contains(QStringLiteral("mittlerer")) ? SearchCase::Average
                                                                            : SearchCase::Worst;
        EXPECT_EQ(marker.pixelColor(8, 9), CaseColour(c)) << header.toStdString();
    }
    // The icon's first point of each case, at x = 8: y = 23, 20 and 17.
    const QImage icon = SeriesIcon();
    EXPECT_EQ(icon.pixelColor(8, 23), CaseColour(SearchCase::Best));
    EXPECT_EQ(icon.pixelColor(8, 20), CaseColour(SearchCase::Average));
    EXPECT_EQ(icon.pixelColor(8, 17), CaseColour(SearchCase::Worst));
}

}  // namespace
