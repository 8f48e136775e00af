#!/bin/sh
# Fails when shellcheck warns of a shell script of the project, committed or
# new; the scripts that others source are checked with them.
set -eu
cd "$(dirname "$0")/.."
# shellcheck disable=SC2046 # one word per file name: no name holds a blank
shellcheck --external-sources --source-path=SCRIPTDIR --severity=warning \
    $(git ls-files --cached --others --exclude-standard -- '*.sh' .ci/run)
