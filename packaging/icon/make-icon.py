#!/usr/bin/env python3
"""Draws the program's icon and writes it out: the Windows icon vork.ico and
the PNGs of the desktop's icon theme.

The picture is a plain window, not an emblem: a black frame with a grey drop
shadow, a cyan title bar ending in a close box, and a white client area. The
.ico holds the three images a Windows executable of its time carried, in this
order: 32x32 in 2 colours, 32x32 in 16 colours, 16x16 in 16 colours. The PNGs
are the 16-colour pictures at 16, 32 and 48 pixels, which the windows show,
and at 64 and 128 pixels, with lines two and four pixels thick, for software
centres. vork.svg is the 128-pixel picture drawn as shapes, for any size.

    make-icon.py            writes the files beside this script
    make-icon.py --check    writes nothing, fails if a file differs from
                            what the script would write (a PNG may differ
                            in its compression, not in its pixels)

Only the standard library is used, and the output is the same byte for byte
from one run to the next.
"""

import struct
import sys
import zlib
from pathlib import Path

# The standard 16-colour palette, in its usual order.
PALETTE_16 = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, GREY, SILVER, CYAN, WHITE = 0, 8, 7, 14, 15

PALETTE_2 = [(0x00, 0x00, 0x00), (0xFF, 0xFF, 0xFF)]

# Where the window lies in each picture, in pixels: the frame's outer
# rectangle (left, top, right, bottom, all inclusive), the height of the
# title bar inside the frame, how far the shadow falls, and how thick the
# black lines are.
LAYOUTS = {
    16: dict(frame=(0, 1, 13, 13), bar=3, shadow=1, line=1),
    32: dict(frame=(1, 3, 28, 27), bar=5, shadow=2, line=1),
    48: dict(frame=(2, 5, 43, 41), bar=7, shadow=3, line=1),
    64: dict(frame=(2, 6, 57, 55), bar=10, shadow=4, line=2),
    128: dict(frame=(4, 12, 115, 111), bar=20, shadow=8, line=4),
}


def shapes(size, two_colours=False):
    """The picture as filled rectangles (left, top, right, bottom, all
    inclusive, colour), painted in order, and the close box's cross: its
    square (left, top, side) and how thick its strokes are.

    In two colours the title bar and the shadow are black, and the close box
    white."""
    layout = LAYOUTS[size]
    left, top, right, bottom = layout["frame"]
    bar, shadow, line = layout["bar"], layout["shadow"], layout["line"]
    ink = BLACK
    paper = 1 if two_colours else WHITE
    title = BLACK if two_colours else CYAN
    shade = BLACK if two_colours else GREY
    box_face = 1 if two_colours else SILVER

    bar_top, bar_bottom = top + line, top + line - 1 + bar
    box_left = right - line + 1 - bar
    rectangles = [
        (left + shadow, top + shadow, right + shadow, bottom + shadow, shade),
        (left, top, right, bottom, ink),
        (left + line, top + line, right - line, bottom - line, paper),
        (left + line, bar_top, right - line, bar_bottom, title),
        # The title bar's lower edge, then the close box at its right end: a
        # square as high as the bar, cut off from it by a black line, with a
        # cross inside its border.
        (left + line, bar_bottom + 1, right - line, bar_bottom + line, ink),
        (box_left - line, bar_top, box_left - 1, bar_bottom, ink),
        (box_left, bar_top, right - line, bar_bottom, box_face),
    ]
    cross = (box_left + line, bar_top + line, bar - 2 * line)
    return rectangles, cross, line


def draw(size, two_colours=False):
    """The picture as rows of palette indexes, None where it is transparent."""
    rectangles, (cross_left, cross_top, side), line = shapes(size, two_colours)
    pixels = [[None] * size for _ in range(size)]
    for x0, y0, x1, y1, colour in rectangles:
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                pixels[y][x] = colour
    for v in range(side):
        for u in range(side):
            if abs(u - v) < line or abs(u + v - (side - 1)) < line:
                pixels[cross_top + v][cross_left + u] = BLACK
    return pixels


def svg(size):
    """The picture as an SVG document, in the pixels of the given size."""
    rectangles, (cross_left, cross_top, side), line = shapes(size)

    def colour(index):
        return "#%02x%02x%02x" % PALETTE_16[index]

    out = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">',
        "  <title>Le VORK</title>",
        "  <defs>",
        f'    <clipPath id="close-box"><rect x="{cross_left}" y="{cross_top}" width="{side}" height="{side}"/>'
        "</clipPath>",
        "  </defs>",
        '  <g shape-rendering="crispEdges">',
    ]
    for x0, y0, x1, y1, index in rectangles:
        out.append(f'    <rect x="{x0}" y="{y0}" width="{x1 - x0 + 1}" height="{y1 - y0 + 1}" '
                   f'fill="{colour(index)}"/>')
    out.append("  </g>")
    x1, y1 = cross_left + side, cross_top + side
    out.append(f'  <g clip-path="url(#close-box)" stroke="{colour(BLACK)}" stroke-width="{line}" '
               'stroke-linecap="square">')
    out.append(f'    <line x1="{cross_left}" y1="{cross_top}" x2="{x1}" y2="{y1}"/>')
    out.append(f'    <line x1="{cross_left}" y1="{y1}" x2="{x1}" y2="{cross_top}"/>')
    out.append("  </g>")
    out.append("</svg>")
    return ("\n".join(out) + "\n").encode()


def rgba(pixels, palette):
    return [[(0, 0, 0, 0) if p is None else palette[p] + (255,) for p in row] for row in pixels]


def png(pixels, palette):
    """An 8-bit RGBA PNG of the picture."""
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rgba(pixels, palette))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def packed_rows(rows, bits):
    """Rows of values packed bits to a value, each row padded to 4 bytes,
    bottom row first, as a device-independent bitmap stores them."""
    out = bytearray()
    for row in reversed(rows):
        line = bytearray()
        per_byte = 8 // bits
        for start in range(0, len(row), per_byte):
            byte = 0
            for i, value in enumerate(row[start:start + per_byte]):
                byte |= value << (8 - bits * (i + 1))
            line.append(byte)
        line.extend(b"\x00" * (-len(line) % 4))
        out += line
    return bytes(out)


def ico_image(pixels, palette, bits):
    """One image of an .ico: a bitmap header, the palette, the colour bitmap
    and the transparency mask (set where the picture is transparent, whose
    colour is then black)."""
    size = len(pixels)
    colours = packed_rows([[p or 0 for p in row] for row in pixels], bits)
    mask = packed_rows([[1 if p is None else 0 for p in row] for row in pixels], 1)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0, len(colours) + len(mask),
                         0, 0, 0, 0)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    return header + table + colours + mask


def ico(images):
    """An .ico of (pixels, palette, bits) images, in the order given."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries, data = b"", b""
    for pixels, palette, bits in images:
        image = ico_image(pixels, palette, bits)
        size = len(pixels)
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, len(palette) % 256, 0, 1, bits,
                               len(image), offset + len(data))
        data += image
    return directory + entries + data


def outputs():
    return {
        "vork.ico": ico([
            (draw(32, two_colours=True), PALETTE_2, 1),
            (draw(32), PALETTE_16, 4),
            (draw(16), PALETTE_16, 4),
        ]),
        "vork-16.png": png(draw(16), PALETTE_16),
        "vork-32.png": png(draw(32), PALETTE_16),
        "vork-48.png": png(draw(48), PALETTE_16),
        "vork-64.png": png(draw(64), PALETTE_16),
        "vork-128.png": png(draw(128), PALETTE_16),
        "vork.svg": svg(128),
    }


def png_content(data):
    """A PNG's chunks with its image data decompressed: what two PNGs must
    share to show the same picture, whichever zlib compressed them."""
    chunks, at = [], 8
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        chunks.append((kind, zlib.decompress(body) if kind == b"IDAT" else body))
        at += 12 + length
    return data[:8], chunks


def same(name, committed, drawn):
    if committed == drawn:
        return True
    if not name.endswith(".png"):
        return False
    try:
        return png_content(committed) == png_content(drawn)
    except (struct.error, zlib.error):
        return False


def main(argv):
    here = Path(__file__).resolve().parent
    check = argv[1:] == ["--check"]
    if argv[1:] and not check:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    stale = []
    for name, data in outputs().items():
        path = here / name
        if check:
            if not path.is_file() or not same(name, path.read_bytes(), data):
                stale.append(name)
        else:
            path.write_bytes(data)
    if stale:
        print("out of date, run packaging/icon/make-icon.py:", " ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
