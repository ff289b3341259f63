# make_resources.py: draws Brintal's toolbar icons and pointer shapes and writes them as .ico/.cur files into resources/.
#
# Run with Python 3 (standard library only) from anywhere: python3 scripts/make_resources.py
# The generated files are committed, so building the DLL never needs Python;
# rerun this only after changing the drawings below.

import os
import struct

# Every picture is a grid of characters so the art can be read and edited
# right here; each character names one colour (RGBA).
PALETTE = {
    ".": (0, 0, 0, 0),            # transparent
    "K": (34, 40, 49, 255),       # dark outline, readable on light and mid-grey toolbars
    "W": (255, 255, 255, 255),    # white
    "w": (236, 240, 245, 255),    # off-white highlight
    "g": (204, 210, 218, 255),    # light grey
    "G": (132, 140, 152, 255),    # mid grey
    "B": (36, 110, 204, 255),     # main accent: blue
    "b": (156, 200, 244, 255),    # light blue
    "N": (46, 150, 74, 255),      # second accent: green
    "Y": (246, 198, 54, 255),     # pencil body
    "O": (222, 146, 34, 255),     # pencil body shade
    "T": (238, 204, 156, 255),    # bare wood
    "S": (170, 178, 190, 255),    # metal
    "P": (236, 124, 144, 255),    # eraser
    "D": (120, 74, 40, 255),      # magnifier handle
}

# ---------------------------------------------------------------- icons (16x16)

EDIT = """
................
............KKK.
...........KPPPK
..........KPPPK.
.........KSSSK..
........KSSSK...
.......KYYOK....
......KYYOK.....
.....KYYOK......
....KYYOK.......
...KTTTK........
..KTTTK.........
..KTTK..........
.KKK............
.KK.............
................
"""

SEARCH = """
................
....KKKKK.......
...KSSSSSK......
..KSbbbbbSK.....
.KSbWWbbbbSK....
.KSbWbbbbbSK....
.KSbbbbbbbSK....
.KSbbbbbbbSK....
.KSbbbbbbbSK....
..KSbbbbbSK.....
...KSSSSSKK.....
....KKKKKKDK....
.........KDDDK..
..........KDDDK.
...........KDDK.
............KK..
"""

# Ascending: the arrow points up and the bars rise from left to right.
SORTASC = """
................
..K.............
.KBK........KKKK
KBBBK.......KbbK
KKBKK.......KbbK
.KBK........KbbK
.KBK.....KKKKbbK
.KBK.....KbbKbbK
.KBK.....KbbKbbK
.KBK.....KbbKbbK
.KBK..KKKKbbKbbK
.KBK..KbbKbbKbbK
.KBK..KbbKbbKbbK
.KBK..KbbKbbKbbK
.KKK..KKKKKKKKKK
................
"""

SECONDARY = """
................
..K.............
.KBK.....KKKK...
KBBBK...KKKKKK..
KKBKK..KK....KK.
.KBK.........KK.
.KBK........KK..
.KBK.......KK...
.KBK......KK....
.KBK.....KK.....
.KBK....KK......
.KBK...KK.......
.KBK...KKKKKKKK.
.KKK...KKKKKKKK.
................
................
"""

MOVELEFT = """
................
................
......K.........
.....KK.........
....KBK.........
...KBBKKKKKKKKK.
..KBBBBBBBBBBBK.
.KBBBBBBBBBBBBK.
.KBBBBBBBBBBBBK.
..KBBBBBBBBBBBK.
...KBBKKKKKKKKK.
....KBK.........
.....KK.........
......K.........
................
................
"""

# The merged cell on the left spans two rows; the right column keeps its lines.
MERGE = """
................
................
.KKKKKKKKKKKKKKK
.KbbbbbbKWWWWWWK
.KbbbbbbKWGGGGWK
.KbbbbbbKWWWWWWK
.KbBBBBbKKKKKKKK
.KbbbbbbKWWWWWWK
.KbbbbbbKWGGGGWK
.KbbbbbbKWWWWWWK
.KKKKKKKKKKKKKKK
.KWWWWWWKWWWWWWK
.KWGGGGWKWGGGGWK
.KWWWWWWKWWWWWWK
.KKKKKKKKKKKKKKK
................
"""

# Three-pixel digits are the most a 16-pixel row header can hold.
ROWNUMBERS = """
KKKKKKKKKKKKKKKK
KwwBwwKWWWWWWWWK
KwBBwwKWGGGGGGWK
KwwBwwKWWWWWWWWK
KwBBBwKWGGGGWWWK
KgggggKggggggggK
KwBBwwKWWWWWWWWK
KwwwBwKWGGGGGGWK
KwwBwwKWWWWWWWWK
KwBBBwKWGGGGWWWK
KgggggKggggggggK
KwBBBwKWWWWWWWWK
KwwBBwKWGGGGGGWK
KwwwBwKWWWWWWWWK
KwBBBwKWGGGGWWWK
KKKKKKKKKKKKKKKK
"""

EXPORT = """
KKKKKKK.........
KWWWWWKK........
KWGGGWKgK.......
KWWWWWKKKK......
KWGGGGGGWK......
KWWWWWWWWK......
KWGGGGGGWK......
KWWWWWWWKKK.....
KWGGGWWWKNK.....
KWWWWKKKKNNK....
KWGGGKNNNNNNK...
KWWWWKNNNNNNNK..
KWGGGKNNNNNNK...
KWWWWKKKKNNK....
KKKKKKKKKNK.....
.........KK.....
"""

ABOUT = """
.....KKKKKK.....
...KKBBBBBBKK...
..KBBBBBBBBBBK..
.KBBBBBWWBBBBBK.
.KBBBBBWWBBBBBK.
KBBBBBBBBBBBBBBK
KBBBBBWWWBBBBBBK
KBBBBBBWWBBBBBBK
KBBBBBBWWBBBBBBK
KBBBBBBWWBBBBBBK
KBBBBBBWWBBBBBBK
.KBBBBBWWBBBBBK.
.KBBBBWWWWBBBBK.
..KBBBBBBBBBBK..
...KKBBBBBBKK...
.....KKKKKK.....
"""

PRINT = """
................
...KKKKKKKKKK...
...KWWWWWWWWK...
...KWGGGGGGWK...
...KWWWWWWWWK...
.KKKKKKKKKKKKKK.
KwwwwwwwwwwwwwwK
KggggggggggNNggK
KggggggggggggggK
KGGKKKKKKKKKKGGK
KGGKWWWWWWWWKGGK
.KKKWGGGGGGWKKK.
...KWWWWWWWWK...
...KWGGGGGWWK...
...KWWWWWWWWK...
...KKKKKKKKKK...
"""


def parse(art):
    """Turn a character grid into rows of RGBA tuples."""
    rows = [line for line in art.strip("\n").split("\n")]
    size = len(rows)
    for line in rows:
        if len(line) != size:
            raise ValueError("picture rows must form a square: %r" % line)
    return [[PALETTE[c] for c in line] for line in rows]


def flip_vertical(px):
    return [list(row) for row in reversed(px)]


def flip_horizontal(px):
    return [list(reversed(row)) for row in px]


def sort_descending(asc):
    """Descending is the ascending art with the arrow turned down and the bars falling."""
    arrow = flip_vertical([row[:6] for row in asc])      # arrow plus the gap column
    bars = flip_horizontal([row[6:] for row in asc])
    return [a + b for a, b in zip(arrow, bars)]


def scale2(px):
    """Pixel-doubled copy: a crisp 32x32 image for 200% displays instead of a blurry stretch."""
    out = []
    for row in px:
        wide = [c for c in row for _ in (0, 1)]
        out.append(wide)
        out.append(list(wide))
    return out


def scale_to(px, size):
    """Nearest-neighbour copy at size x size: the 150% (24) and 300% (48) images, where the
    system would otherwise stretch the 16 or 32 pixel one at display time."""
    n = len(px)
    return [[px[y * n // size][x * n // size] for x in range(size)] for y in range(size)]


# ---------------------------------------------------------------- pointers (32x32)

CURSOR_SIZE = 32
C = 15  # centre pixel; shapes are symmetric around it, so it is also the hotspot


def blank(size=CURSOR_SIZE):
    return [[False] * size for _ in range(size)]


def horizontal_double_arrow(shape, gap):
    """Arrows pointing left and right from the centre; gap keeps the middle free."""
    tip = 13        # distance of each arrowhead tip from the centre
    head = 5        # arrowhead length; its half-height grows by one per pixel
    for side in (-1, 1):
        for k in range(head):
            x = C + side * (tip - k)
            for dy in range(-k, k + 1):
                shape[C + dy][x] = True
        for d in range(gap, tip - head + 1):
            for dy in (-1, 0, 1):
                shape[C + dy][C + side * d] = True


def colresize_shape():
    shape = blank()
    # Two bars with a one-pixel slit: the slit marks the column edge under the hotspot.
    for y in range(C - 9, C + 10):
        for x in (C - 2, C - 1, C + 1, C + 2):
            shape[y][x] = True
    horizontal_double_arrow(shape, 3)
    return shape


def transpose(shape):
    return [list(col) for col in zip(*shape)]


def move_shape():
    shape = blank()
    horizontal_double_arrow(shape, 0)
    vertical = blank()
    horizontal_double_arrow(vertical, 0)
    vertical = transpose(vertical)
    return [[a or b for a, b in zip(ra, rb)] for ra, rb in zip(shape, vertical)]


def cursor_pixels(shape):
    """Black shape with a one-pixel white halo so it stays visible on any background."""
    size = len(shape)
    black = (0, 0, 0, 255)
    white = (255, 255, 255, 255)
    px = [[PALETTE["."]] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if shape[y][x]:
                px[y][x] = black
                continue
            near = any(
                0 <= y + dy < size and 0 <= x + dx < size and shape[y + dy][x + dx]
                for dy in (-1, 0, 1) for dx in (-1, 0, 1)
            )
            if near:
                px[y][x] = white
    return px


# ---------------------------------------------------------------- file writing

def dib(px):
    """BITMAPINFOHEADER + 32-bit BGRA pixels + AND mask, the image layout inside .ico/.cur."""
    h = len(px)
    w = len(px[0])
    mask_stride = ((w + 31) // 32) * 4   # mask rows are padded to 32 bits
    xor = bytearray()
    mask = bytearray()
    for row in reversed(px):             # DIBs are stored bottom-up
        bits = bytearray(mask_stride)
        for x, (r, g, b, a) in enumerate(row):
            if a == 0:
                # Transparent: black in the colour plane and set in the mask, so
                # old 1-bit-mask drawing leaves the screen untouched too.
                xor += bytes((0, 0, 0, 0))
                bits[x // 8] |= 0x80 >> (x % 8)
            else:
                xor += bytes((b, g, r, a))
        mask += bits
    header = struct.pack(
        "<IiiHHIIiiII",
        40, w, h * 2,                    # height counts colour plane and mask together
        1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0,
    )
    return header + bytes(xor) + bytes(mask)


def write_group(path, images, kind, hotspot=(0, 0)):
    """Write an .ico (kind 1) or .cur (kind 2) holding the given pixel grids."""
    blobs = [dib(px) for px in images]
    out = bytearray(struct.pack("<HHH", 0, kind, len(images)))
    offset = 6 + 16 * len(images)
    for px, blob in zip(images, blobs):
        size = len(px)
        if kind == 1:
            a, b = 1, 32                 # colour planes, bits per pixel
        else:
            a, b = hotspot               # cursors keep the hotspot in these two fields
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, a, b, len(blob), offset)
        offset += len(blob)
    for blob in blobs:
        out += blob
    with open(path, "wb") as f:
        f.write(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    outdir = os.path.join(here, os.pardir, "resources")
    os.makedirs(outdir, exist_ok=True)

    sortasc = parse(SORTASC)
    icons = [
        ("icon101_edit.ico", parse(EDIT)),
        ("icon102_search.ico", parse(SEARCH)),
        ("icon103_sortasc.ico", sortasc),
        ("icon104_sortdesc.ico", sort_descending(sortasc)),
        ("icon105_secondary.ico", parse(SECONDARY)),
        ("icon106_moveleft.ico", parse(MOVELEFT)),
        ("icon107_moveright.ico", flip_horizontal(parse(MOVELEFT))),
        ("icon109_merge.ico", parse(MERGE)),
        ("icon110_rownumbers.ico", parse(ROWNUMBERS)),
        ("icon114_export.ico", parse(EXPORT)),
        ("icon116_about.ico", parse(ABOUT)),
        ("icon120_print.ico", parse(PRINT)),
    ]
    for name, px in icons:
        # The 16 pixel image is the one a 96-dpi grid shows; the others serve higher DPIs.
        write_group(os.path.join(outdir, name), [px, scale_to(px, 24), scale2(px), scale_to(px, 48)], 1)

    colresize = colresize_shape()
    cursors = [
        ("cursor111_colresize.cur", colresize),
        ("cursor112_rowresize.cur", transpose(colresize)),
        ("cursor113_move.cur", move_shape()),
    ]
    for name, shape in cursors:
        write_group(os.path.join(outdir, name), [cursor_pixels(shape)], 2, hotspot=(C, C))


if __name__ == "__main__":
    main()
