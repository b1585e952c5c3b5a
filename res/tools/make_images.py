#!/usr/bin/env python3
"""Writes res/toolbar.bmp and res/tavrin.ico from the pixel art in res/images/.

The pictures are text, one character per pixel (legend in res/images/README). The
output files are committed; run this again after changing a picture:

    python3 res/tools/make_images.py [--preview DIR] [--check]

--preview also writes each picture as a PNG, eight times enlarged, for looking at.
--check writes nothing and fails when the committed files differ from the pictures.
"""
import argparse
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(HERE)
IMAGES = os.path.join(RES, "images")

# The standard 16-colour palette, in its order (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
# Character -> palette index. "." is the background: light grey in the toolbar,
# transparent in the icon.
LEGEND = {
    "K": 0, "r": 1, "g": 2, "y": 3, "b": 4, "m": 5, "c": 6, "l": 7,
    "d": 8, "R": 9, "G": 10, "Y": 11, "B": 12, "M": 13, "C": 14, "W": 15,
}
LIGHT_GREY = 7
TRANSPARENT = None

BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_COUNT = 16, 15, 7


def read_pictures(name):
    """The pictures of a file: blocks of rows, each block under a "# title" line."""
    pictures, current = [], None
    with open(os.path.join(IMAGES, name), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.startswith("#"):
                current = {"title": line[1:].strip(), "rows": [], "line": number}
                pictures.append(current)
            elif line.strip():
                if current is None:
                    sys.exit(f"{name}:{number}: a picture starts with a '# title' line")
                current["rows"].append((number, line))
    return pictures


def to_indices(name, picture, width, height, background):
    rows = picture["rows"]
    if len(rows) != height:
        sys.exit(f"{name}:{picture['line']}: '{picture['title']}' has {len(rows)} rows, not {height}")
    pixels = []
    for number, row in rows:
        if len(row) != width:
            sys.exit(f"{name}:{number}: {len(row)} pixels, not {width}")
        out = []
        for ch in row:
            if ch == ".":
                out.append(background)
            elif ch in LEGEND:
                out.append(LEGEND[ch])
            else:
                sys.exit(f"{name}:{number}: '{ch}' is not in the legend")
        pixels.append(out)
    return pixels


def palette_bytes():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)


def info_header(width, height, image_size):
    # BITMAPINFOHEADER: 4 bits per pixel, uncompressed (BI_RGB), all 16 colours.
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, image_size, 0, 0, 0, 0)


def pack_4bpp(pixels):
    """Rows bottom-up, two pixels a byte (high nibble first), each row padded to 4 bytes."""
    data = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for x in range(0, len(row), 2):
            low = row[x + 1] if x + 1 < len(row) else 0
            line.append((row[x] << 4) | low)
        line.extend(b"\0" * (-len(line) % 4))
        data += line
    return bytes(data)


def pack_mask(mask):
    """The AND mask: 1 where transparent, rows bottom-up, padded to 4 bytes."""
    data = bytearray()
    for row in reversed(mask):
        line = bytearray()
        for x in range(0, len(row), 8):
            byte = 0
            for bit, transparent in enumerate(row[x:x + 8]):
                if transparent:
                    byte |= 0x80 >> bit
            line.append(byte)
        line.extend(b"\0" * (-len(line) % 4))
        data += line
    return bytes(data)


def bitmap_file(pixels):
    width, height = len(pixels[0]), len(pixels)
    bits = pack_4bpp(pixels)
    offset = 14 + 40 + 16 * 4
    header = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    return header + info_header(width, height, len(bits)) + palette_bytes() + bits


def icon_image(pixels):
    size = len(pixels)
    colours = [[0 if p is TRANSPARENT else p for p in row] for row in pixels]
    mask = [[p is TRANSPARENT for p in row] for row in pixels]
    xor, and_mask = pack_4bpp(colours), pack_mask(mask)
    # The height of an icon's bitmap counts the colour image and the mask.
    return info_header(size, 2 * size, len(xor) + len(and_mask)) + palette_bytes() + xor + and_mask


def icon_file(images):
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, blobs = b"", b""
    for pixels in images:
        blob = icon_image(pixels)
        size = len(pixels)
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(blob), offset)
        offset += len(blob)
        blobs += blob
    return directory + entries + blobs


def png(pixels, scale):
    """A PNG of the picture (transparent pixels shown as a checkerboard), enlarged."""
    raw = bytearray()
    for y, row in enumerate(pixels):
        line = bytearray()
        for x, p in enumerate(row):
            if p is TRANSPARENT:
                colour = (255, 255, 255) if (x + y) % 2 else (224, 224, 224)
            else:
                colour = PALETTE[p]
            line += bytes(colour) * scale
        for _ in range(scale):
            raw += b"\0" + line

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    w, h = len(pixels[0]) * scale, len(pixels) * scale
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw))) + chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", metavar="DIR", help="also write enlarged PNGs here")
    parser.add_argument("--check", action="store_true", help="compare with the committed files")
    args = parser.parse_args()

    buttons = read_pictures("toolbar.txt")
    if len(buttons) != BUTTON_COUNT:
        sys.exit(f"toolbar.txt: {len(buttons)} pictures, not {BUTTON_COUNT}")
    cut = [to_indices("toolbar.txt", b, BUTTON_WIDTH, BUTTON_HEIGHT, LIGHT_GREY) for b in buttons]
    strip = [sum((c[y] for c in cut), []) for y in range(BUTTON_HEIGHT)]

    icons = []
    for size in (32, 16):
        name = f"icon{size}.txt"
        pictures = read_pictures(name)
        if len(pictures) != 1:
            sys.exit(f"{name}: one picture expected")
        icons.append(to_indices(name, pictures[0], size, size, TRANSPARENT))

    outputs = {"toolbar.bmp": bitmap_file(strip), "tavrin.ico": icon_file(icons)}
    if args.check:
        stale = []
        for name, data in outputs.items():
            with open(os.path.join(RES, name), "rb") as f:
                if f.read() != data:
                    stale.append(name)
        if stale:
            sys.exit(f"{', '.join(stale)} differ from res/images/: run res/tools/make_images.py")
        return
    for name, data in outputs.items():
        with open(os.path.join(RES, name), "wb") as f:
            f.write(data)

    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
        for name, pixels in (("toolbar", strip), ("icon32", icons[0]), ("icon16", icons[1])):
            with open(os.path.join(args.preview, name + ".png"), "wb") as f:
                f.write(png(pixels, 8))


if __name__ == "__main__":
    main()
