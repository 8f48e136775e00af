#include "ParentConsole.h"

// Every program inherits its parent's streams.
void UseParentConsole() {}
