#pragma once

// Sets and removes a variable of the process's own environment, as the C
// runtime's time zone functions read it.
void SetProcessVariable(const char* name, const char* value);
void RemoveProcessVariable(const char* name);
