#include <cstdlib>

#include "process_variable.h"

// The Windows C runtime removes a variable that is set to the empty text.
void SetProcessVariable(const char* name, const char* value) { _putenv_s(name, value); }

void RemoveProcessVariable(const char* name) { _putenv_s(name, ""); }
