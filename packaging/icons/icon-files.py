#!/usr/bin/env python3
"""Turns the icon's PNG renderings into the files the programs are built with.

  icon-files.py ico OUT.ico PNG...   a Windows icon with one image per PNG:
                                     32-bit device-independent bitmaps with
                                     their mask up to 48 pixels, the PNG itself
                                     from 64 pixels on (as Windows Vista and
                                     later read them)
  icon-files.py cxx OUT.h PNG...     a C++ header with each picture as runs of
                                     equal 32-bit 0xAARRGGBB words, which the Qt
                                     window builds its icon from without any
                                     image reader

The PNGs are those rsvg-convert writes: 8-bit RGBA, not interlaced, square.
"""
import struct
import sys
import zlib


def read_png(path):
    """Returns (size, rows) where rows are lists of (r, g, b, a) tuples."""
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise SystemExit(f'{path}: not a PNG file')
    position, chunks = 8, {}
    compressed = b''
    while position < len(data):
        length, kind = struct.unpack('>I4s', data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b'IDAT':
            compressed += body
        else:
            chunks.setdefault(kind, body)
        position += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', chunks[b'IHDR'])
    if (depth, colour, interlace) != (8, 6, 0) or width != height:
        raise SystemExit(f'{path}: expected a square 8-bit RGBA PNG without interlacing')
    raw = zlib.decompress(compressed)
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        unfilter(kind, line, previous)
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        previous = line
    return width, rows, data


def unfilter(kind, line, previous):
    """Undoes the PNG filter of one line in place (4 bytes per pixel)."""
    for i in range(len(line)):
        left = line[i - 4] if i >= 4 else 0
        up = previous[i]
        upper_left = previous[i - 4] if i >= 4 else 0
        if kind == 1:
            line[i] = (line[i] + left) & 0xFF
        elif kind == 2:
            line[i] = (line[i] + up) & 0xFF
        elif kind == 3:
            line[i] = (line[i] + (left + up) // 2) & 0xFF
        elif kind == 4:
            estimate = left + up - upper_left
            distances = (abs(estimate - left), abs(estimate - up), abs(estimate - upper_left))
            nearest = (left, up, upper_left)[distances.index(min(distances))]
            line[i] = (line[i] + nearest) & 0xFF
        elif kind != 0:
            raise SystemExit(f'unknown PNG filter {kind}')


def bitmap_image(size, rows):
    """An icon image as a bottom-up 32-bit BGRA bitmap followed by its
    1-bit mask (set where the pixel is fully transparent)."""
    pixels = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            pixels += bytes((b, g, r, a))
    mask_stride = (size + 31) // 32 * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    return header + bytes(pixels) + bytes(mask)


def write_ico(out, paths):
    images = []
    for path in paths:
        size, rows, png = read_png(path)
        images.append((size, png if size >= 64 else bitmap_image(size, rows)))
    directory = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in images:
        # A size of 256 is written as 0 in the one-byte fields.
        directory += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    open(out, 'wb').write(directory + b''.join(image for _, image in images))


def pixel_runs(rows):
    """The pixels from the top row down as runs of one 0xAARRGGBB word:
    (word, length) pairs, no run longer than a 16-bit length holds."""
    runs = []
    for row in rows:
        for r, g, b, a in row:
            word = a << 24 | r << 16 | g << 8 | b
            if runs and runs[-1][0] == word and runs[-1][1] < 0xFFFF:
                runs[-1][1] += 1
            else:
                runs.append([word, 1])
    return runs


def write_header(out, paths):
    lines = [
        '// Made at build time by packaging/icons/icon-files.py from the icon\'s',
        '// renderings; do not edit. Each picture is its pixels from the top row',
        '// down as runs of one 0xAARRGGBB word (not premultiplied): kWords[i]',
        '// repeated kLengths[i] times. The runs take a quarter of the bytes of',
        '// the plain pixels and are laid out again with one fill per run.',
        '#pragma once',
        '',
        'namespace rs::program_icon {',
        '',
        'struct Picture {',
        '    int size;',
        '    int runs;',
        '    const unsigned int* words;',
        '    const unsigned short* lengths;',
        '};',
        '',
    ]
    names = []
    for path in paths:
        size, rows, _ = read_png(path)
        runs = pixel_runs(rows)
        names.append((size, len(runs)))
        words = [f'0x{word:08x}u' for word, _ in runs]
        lengths = [str(length) for _, length in runs]
        lines.append(f'inline constexpr unsigned int kWords{size}[{len(runs)}] = {{')
        for start in range(0, len(words), 8):
            lines.append('    ' + ', '.join(words[start:start + 8]) + ',')
        lines.append('};')
        lines.append(f'inline constexpr unsigned short kLengths{size}[{len(runs)}] = {{')
        for start in range(0, len(lengths), 16):
            lines.append('    ' + ', '.join(lengths[start:start + 16]) + ',')
        lines.append('};')
        lines.append('')
    lines.append('// From the smallest picture to the largest.')
    lines.append('inline constexpr Picture kPictures[] = {')
    for size, count in sorted(names):
        lines.append(f'    {{{size}, {count}, kWords{size}, kLengths{size}}},')
    lines.append('};')
    lines.append('')
    lines.append('}  // namespace rs::program_icon')
    open(out, 'w').write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    if len(sys.argv) < 4 or sys.argv[1] not in ('ico', 'cxx'):
        raise SystemExit('usage: icon-files.py ico|cxx OUT PNG...')
    (write_ico if sys.argv[1] == 'ico' else write_header)(sys.argv[2], sys.argv[3:])
