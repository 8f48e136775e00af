#!/bin/sh
# Fails when a C++ source of the project does not follow .clang-format.
set -eu
cd "$(dirname "$0")/.."
status=0
for file in $(find app bench fuzz packaging series series_window steps steps_window tests window workbench -name '*.cpp' -o -name '*.h'); do
    if ! clang-format --dry-run --Werror "$file" 2>/dev/null; then
        echo "not formatted: $file"
        status=1
    fi
done
exit $status
