#!/usr/bin/env python3
"""The forms in which the registry may hold each name or code given, one a
line: as given (without braces), and a code also in Windows Installer's
packed form, in which it names products and components.

Usage: registry_forms.py NAME_OR_CODE...
"""

import sys
import uuid


def forms(name):
    yield name.strip("{}")
    try:
        code = uuid.UUID(name).hex.upper()
    except ValueError:
        return
    swapped = "".join(code[i + 1] + code[i] for i in range(16, 32, 2))
    yield code[7::-1] + code[11:7:-1] + code[15:11:-1] + swapped


if __name__ == "__main__":
    for argument in sys.argv[1:]:
        print("\n".join(forms(argument)))
