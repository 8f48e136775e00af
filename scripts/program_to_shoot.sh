# shellcheck shell=bash
# PROGRAM is set here for the script that sources this.
# shellcheck disable=SC2034
# Sourced by the screenshot scripts: the program to shoot is the one given,
# or the default preset's TARGET, built after the set-up.
# Usage: program_to_shoot TARGET [PROGRAM]; sets PROGRAM.
program_to_shoot() {
    if [ $# -ge 2 ]; then
        PROGRAM=$(realpath "$2")
    else
        sh scripts/setup.sh
        cmake --preset default
        cmake --build --preset default --target "$1"
        PROGRAM=$PWD/build/default/app/$1
    fi
}
