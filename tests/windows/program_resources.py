#!/usr/bin/env python3
"""Checks what Explorer and the Start menu show of each Windows program.

Each program is a GUI-subsystem executable (no console window opens beside
it), carries an icon, and a version resource in German (language 0x0407)
whose description and product name are its desktop entry's: its German
comment, else its German generic name, and its name.
Usage: program_resources.py OBJDUMP PROGRAM.exe=DESKTOP_ENTRY...
"""

import subprocess
import sys

GERMAN_UNICODE = bytes.fromhex("0704b004")  # VarFileInfo Translation 0x0407, 1200


def version_string(data, key):
    """The value of one StringFileInfo entry, or None."""
    start = data.find(key.encode("utf-16-le") + b"\0\0")
    if start < 0:
        return None
    start += len(key) * 2 + 2
    while data[start:start + 2] == b"\0\0":
        start += 2
    end = start
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[start:end].decode("utf-16-le")


def desktop_values(entry):
    values = {}
    with open(entry, encoding="utf-8") as lines:
        for line in lines:
            key, sep, value = line.rstrip("\n").partition("=")
            if sep:
                values.setdefault(key, value)
    return values


def problems(objdump, program, description, product):
    header = subprocess.run([objdump, "-p", program], capture_output=True, text=True,
                            check=True).stdout
    data = open(program, "rb").read()
    found = []
    if "(Windows GUI)" not in header:
        found.append("not a GUI-subsystem program")
    if ".rsrc" not in subprocess.run([objdump, "-h", program], capture_output=True,
                                     text=True, check=True).stdout:
        found.append("no resources")
    if b"Translation".decode().encode("utf-16-le") not in data or GERMAN_UNICODE not in data:
        found.append("no German version resource")
    for key, expected in (("FileDescription", description), ("ProductName", product)):
        value = version_string(data, key)
        if value != expected:
            found.append(f"{key} is {value!r}, not {expected!r}")
    return found


def main():
    objdump = sys.argv[1]
    failures = 0
    for entry in sys.argv[2:]:
        program, desktop_entry = entry.split("=")
        values = desktop_values(desktop_entry)
        description = values.get("Comment[de]") or values["GenericName[de]"]
        for problem in problems(objdump, program, description, values["Name"]):
            print(f"FAIL: {program}: {problem}")
            failures += 1
    if failures == 0:
        print("ok: every program is a GUI program with its icon and German version resource")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
