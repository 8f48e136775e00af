#include <cstdlib>

#include "process_variable.h"

void SetProcessVariable(const char* name, const char* value) { setenv(name, value, 1); }

void RemoveProcessVariable(const char* name) { unsetenv(name); }
