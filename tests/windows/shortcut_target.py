#!/usr/bin/env python3
"""Prints the local target path that a Windows shortcut (.lnk) points to."""

import struct
import sys

HAS_ID_LIST = 0x01
HAS_LINK_INFO = 0x02


def target(data):
    flags = struct.unpack_from("<I", data, 0x14)[0]
    offset = 0x4C
    if flags & HAS_ID_LIST:
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    if not flags & HAS_LINK_INFO:
        raise SystemExit("the shortcut names no local target")
    base_path_offset = struct.unpack_from("<I", data, offset + 16)[0]
    start = offset + base_path_offset
    return data[start:data.index(b"\0", start)].decode("cp1252")


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as shortcut:
        print(target(shortcut.read()))
