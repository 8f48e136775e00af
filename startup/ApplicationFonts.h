#pragma once

// Makes the font families that the windows name available to the program,
// whatever the system provides, and has every widget class take its texts
// from them. Call once the application object exists.
// Gives whether every font file was loaded.
bool LoadApplicationFonts();
