#pragma once

// Makes QAccessible give the measurement window's own widgets the interfaces
// a screen reader needs: the window a frame named by its title, each chart a
// chart named by its title and described, the group of case check boxes a
// group, and the settings' choice boxes a value a screen reader reads. The
// one factory is installed by the first call.
void InstallSeriesAccessibility();
