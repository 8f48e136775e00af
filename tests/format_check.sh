#!/bin/sh
# Fails when a C++ source of the project, committed or new, does not follow
# .clang-format.
set -eu
cd "$(dirname "$0")/.."
status=0
for file in $(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h'); do
    [ -f "$file" ] || continue
    if ! clang-format --dry-run --Werror "$file" 2>/dev/null; then
        echo "not formatted: $file"
        status=1
    fi
done
exit $status
