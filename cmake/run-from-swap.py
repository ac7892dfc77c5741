#!/usr/bin/env python3
"""Marks PE images to be copied to the swap file when started from removable
or network media, so that pulling the stick the program folder lives on does
not take code away from the processes that have the image mapped."""
import struct
import sys

REMOVABLE_RUN_FROM_SWAP = 0x0400
NET_RUN_FROM_SWAP = 0x0800


def mark(path):
    with open(path, "r+b") as image:
        data = image.read(0x400)
        if data[:2] != b"MZ":
            sys.exit(f"{path}: not a PE image")
        header = struct.unpack_from("<I", data, 0x3C)[0]
        if data[header:header + 4] != b"PE\0\0":
            sys.exit(f"{path}: no PE signature")
        offset = header + 4 + 18  # Characteristics in the file header
        flags = struct.unpack_from("<H", data, offset)[0]
        image.seek(offset)
        image.write(struct.pack("<H", flags | REMOVABLE_RUN_FROM_SWAP | NET_RUN_FROM_SWAP))


for path in sys.argv[1:]:
    mark(path)
