#pragma once

// Makes QAccessible give an interface of their own to the stand-in controls
// that assistive technology must see otherwise than their Qt base classes:
// the form, the panel, the edit, the list and the announcer. Each of them
// calls it when it is made; the one factory is installed by the first call.
void InstallAccessibleControls();
