#pragma once

// Makes the font families that the windows name available to the program,
// whatever the system provides. Call once the application object exists.
// Gives whether every font file was loaded.
bool LoadApplicationFonts();
