#include <gtest/gtest.h>

#include <QApplication>

#include "ApplicationFonts.h"

// Widget tests need one application object for the whole run, with the
// fonts that the programs load.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    LoadApplicationFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
