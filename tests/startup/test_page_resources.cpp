// A program in the browser finds no fonts or translations of the system: the
// faces the windows fall to on Linux and Qt's German translation come from
// its own resources, found by Qt through the embedded qt.conf.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QSet>

#include "ApplicationFonts.h"
#include "QtGermanTexts.h"

namespace {

TEST(PageResources, QtFindsItsTranslationsInTheResources) {
    EXPECT_EQ(QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(":/translations"));
}

TEST(PageResources, QtsOwnTextsAreGerman) {
    ASSERT_TRUE(InstallQtGermanTexts());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "Select All"),
              QStringLiteral("Alles auswählen"));
}

// The application fonts are the ones loaded from the resources alone: their
// families, in every style the windows draw.
TEST(PageResources, TheWindowsFacesAreLoaded) {
    ASSERT_TRUE(LoadApplicationFonts());
    QSet<QString> families;
    int faces = 0;
    for (int id = 0;; ++id) {
        const QStringList loaded = QFontDatabase::applicationFontFamilies(id);
        if (loaded.isEmpty()) break;
        ++faces;
        for (const QString& family : loaded) families.insert(family);
    }
    EXPECT_EQ(faces, 12);
    EXPECT_EQ(families,
              QSet<QString>({QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"),
                             QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")}));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
