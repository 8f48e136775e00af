#include "ToolkitArguments.h"

namespace {

char platformOption[] = "-platform";
char freeTypePlatform[] = "windows:fontengine=freetype";

}  // namespace

std::vector<char*> ToolkitArguments(char* programName) {
    return {programName, platformOption, freeTypePlatform, nullptr};
}
