// Writes the series window's icon to a PNG file.
// Usage: write_series_icon OUTPUT.png
#include "SeriesIcon.h"
#include "icon_writer.h"

int main(int argc, char** argv) { return WriteIcon(argc, argv, "write_series_icon", &SeriesIcon); }
