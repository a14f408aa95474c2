#!/usr/bin/env python3
"""Writes the program's icon as a Windows .ico from its XPM picture:
one 32x32 image with a 16-colour palette (4 bits per pixel) and an
all-opaque mask.  usage: xpm-to-ico.py IN.xpm OUT.ico"""
import re
import struct
import sys


def read_xpm(path):
    rows = re.findall(r'"([^"]*)"', open(path).read())
    width, height, ncolors, cpp = map(int, rows[0].split()[:4])
    palette, keys = [], {}
    for row in rows[1:1 + ncolors]:
        key, colour = row[:cpp], row[cpp:].split()[-1]
        keys[key] = len(palette)
        palette.append(int(colour.lstrip('#'), 16))
    pixels = [[keys[row[x * cpp:(x + 1) * cpp]] for x in range(width)] for row in rows[1 + ncolors:1 + ncolors + height]]
    return width, height, palette, pixels


def ico(width, height, palette, pixels):
    assert len(palette) <= 16
    palette = palette + [0] * (16 - len(palette))
    xor_stride = (width * 4 + 31) // 32 * 4
    and_stride = (width + 31) // 32 * 4
    xor = bytearray()
    for row in reversed(pixels):  # bottom-up
        line = bytearray(xor_stride)
        for x, index in enumerate(row):
            line[x // 2] |= index << (4 if x % 2 == 0 else 0)
        xor += line
    mask = bytes(and_stride * height)
    header = struct.pack('<IiiHHIIiiII', 40, width, height * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    colours = b''.join(struct.pack('<BBBB', c & 0xFF, (c >> 8) & 0xFF, c >> 16, 0) for c in palette)
    image = header + colours + bytes(xor) + mask
    directory = struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', width, height, 16, 0, 1, 4, len(image), 22)
    return directory + image


if __name__ == '__main__':
    open(sys.argv[2], 'wb').write(ico(*read_xpm(sys.argv[1])))
