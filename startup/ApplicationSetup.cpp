#include "ApplicationSetup.h"

#include "ApplicationFonts.h"
#include "QtGermanTexts.h"

void SetUpApplication() {
    InstallQtGermanTexts();
    LoadApplicationFonts();
}
