// Writes the main window's icon to a PNG file.
// Usage: write_icon OUTPUT.png
#include "Glyphs.h"
#include "icon_writer.h"

int main(int argc, char** argv) { return WriteIcon(argc, argv, "write_icon", &MonitorIcon); }
