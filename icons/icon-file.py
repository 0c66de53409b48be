#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Kvarbel developers
# SPDX-License-Identifier: MIT
"""Packs the PNG icons into the Windows icon file (weight.ico) that is the
MAINICON resource of weight.exe. The first picture, the 32 x 32 one, is
stored as a bitmap, which every Windows version reads; the larger ones as
PNG, as Windows keeps large icons. render.sh runs it; the build uses the
committed file and needs no Python.

    icon-file.py OUT.ico FIRST.png [LARGER.png...]
"""
import struct
import sys
import zlib


def read_png(path):
    """Width, height and rows of (r, g, b, a) of a non-interlaced PNG with
    a palette or RGB(A) pixels of 8 bits or fewer per sample."""
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, chunks = 8, {}
    idat = b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IDAT":
            idat += body
        else:
            chunks[kind] = body
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    assert interlace == 0 and depth <= 8, path
    samples = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    bits = depth * samples
    stride = (width * bits + 7) // 8
    step = max(1, bits // 8)
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                              (abs(guess - corner), 2, corner))[2]
                line[i] = (line[i] + nearest) & 0xFF
        previous = line
        values = []
        for x in range(width * samples):
            bit = x * depth
            values.append((line[bit // 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1))
        if colour == 3:
            palette = chunks[b"PLTE"]
            alpha = chunks.get(b"tRNS", b"")
            rows.append([(*palette[3 * v:3 * v + 3], alpha[v] if v < len(alpha) else 255)
                         for v in values])
        elif colour == 6:
            rows.append([tuple(values[4 * x:4 * x + 4]) for x in range(width)])
        elif colour == 2:
            rows.append([(*values[3 * x:3 * x + 3], 255) for x in range(width)])
        else:
            raise SystemExit(f"{path}: grey PNGs are not packed")
    return width, height, rows


def bitmap_entry(width, height, rows):
    """A 32-bit bitmap with its mask, bottom row first, as icons hold them."""
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = ((width + 31) // 32) * 4
    mask = b""
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(line)
    return header + pixels + mask


def main():
    out, first, *larger = sys.argv[1:]
    images = []
    width, height, rows = read_png(first)
    images.append((width, height, bitmap_entry(width, height, rows)))
    for path in larger:
        width, height, _ = read_png(path)
        images.append((width, height, open(path, "rb").read()))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for width, height, data in images:
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32,
                                 len(data), offset + len(body))
        body += data
    open(out, "wb").write(directory + body)


main()
