#include "ToolkitArguments.h"

std::vector<char*> ToolkitArguments(char* programName) { return {programName, nullptr}; }
