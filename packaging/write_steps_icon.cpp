// Writes the step window's icon to a PNG file.
// Usage: write_steps_icon OUTPUT.png
#include "StepsIcon.h"
#include "icon_writer.h"

int main(int argc, char** argv) { return WriteIcon(argc, argv, "write_steps_icon", &StepsIcon); }
