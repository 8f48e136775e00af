#include "ApplicationFonts.h"

// The package depends on the font packages: fontconfig finds the families.
bool LoadApplicationFonts() { return true; }
