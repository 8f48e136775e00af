#include "ToolkitArguments.h"

namespace {

char platformOption[] = "-platform";
char freeTypePlatform[] = "windows:fontengine=freetype";
char styleOption[] = "-style";
char fusionStyle[] = "fusion";

}  // namespace

std::vector<char*> ToolkitArguments(char* programName) {
    return {programName, platformOption, freeTypePlatform, styleOption, fusionStyle, nullptr};
}
