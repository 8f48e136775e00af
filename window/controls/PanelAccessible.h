#pragma once

// Makes assistive technology read a panel by its caption alone: an empty
// caption is an empty name, not the title of the group around the panel.
// Installs the factory once; every panel calls it.
void InstallPanelAccessible();
