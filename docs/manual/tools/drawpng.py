#!/usr/bin/env python3
"""Draws the small pictures of the help files as PNG, with the standard library only.

drawpng.py square OUT.png   a 16 x 16 test picture (two colours)
drawpng.py window OUT.png   the schematic of Vesk's main window with numbered regions
"""
import struct
import sys
import zlib

# 3 x 5 digits, one string of rows per digit.
DIGITS = {
    "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"],
    "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"],
    "7": ["111", "001", "010", "010", "010"],
}


class Canvas:
    def __init__(self, width, height, colour):
        self.width = width
        self.height = height
        self.pixels = [list(colour) * width for _ in range(height)]

    def fill(self, x, y, w, h, colour):
        for row in range(max(0, y), min(self.height, y + h)):
            line = self.pixels[row]
            for col in range(max(0, x), min(self.width, x + w)):
                line[col * 3:col * 3 + 3] = colour

    def frame(self, x, y, w, h, colour, thickness=2):
        self.fill(x, y, w, thickness, colour)
        self.fill(x, y + h - thickness, w, thickness, colour)
        self.fill(x, y, thickness, h, colour)
        self.fill(x + w - thickness, y, thickness, h, colour)

    def badge(self, x, y, digit, scale=4):
        """A numbered marker: a dark square with a white digit, top left at x, y."""
        size = 7 * scale
        self.fill(x, y, size, size, (40, 40, 140))
        for r, bits in enumerate(DIGITS[digit]):
            for c, bit in enumerate(bits):
                if bit == "1":
                    self.fill(x + (2 + c) * scale, y + (1 + r) * scale, scale, scale,
                              (255, 255, 255))

    def png(self):
        raw = b"".join(b"\0" + bytes(line) for line in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def square():
    canvas = Canvas(16, 16, (200, 30, 30))
    canvas.fill(4, 4, 8, 8, (30, 30, 200))
    return canvas


def window():
    """Menu bar, toolbar, input region (left), phases (right), totals strip (bottom right)."""
    grey, white, line = (212, 208, 200), (255, 255, 255), (90, 90, 90)
    canvas = Canvas(600, 400, grey)
    canvas.frame(0, 0, 600, 400, line)
    canvas.fill(2, 2, 596, 22, (0, 60, 130))                 # caption
    canvas.fill(2, 24, 596, 20, (236, 233, 216))             # 1 menu bar
    canvas.fill(2, 44, 596, 36, (200, 215, 235))             # 2 toolbar
    for i in range(24):
        canvas.frame(8 + i * 22, 50, 20, 24, line, 1)
    canvas.fill(10, 90, 280, 300, (224, 236, 255))           # 3 input region
    canvas.fill(30, 150, 200, 24, white)
    canvas.frame(30, 150, 200, 24, line, 1)
    for k in range(6):
        canvas.frame(30 + k * 36, 200, 30, 22, line, 1)
    canvas.fill(300, 90, 290, 220, (255, 250, 230))          # 4 phases
    for row in range(8):
        canvas.fill(310, 100 + row * 25, 270, 1, line)
    canvas.fill(300, 318, 290, 72, (230, 255, 230))          # 5 totals
    for k in range(3):
        canvas.frame(310 + k * 94, 336, 86, 36, line, 1)
    for digit, (x, y) in zip("12345", [(574, 23), (570, 51), (262, 96), (562, 96),
                                      (562, 324)]):
        canvas.badge(x, y, digit, 3)
    return canvas


def main():
    pictures = {"square": square, "window": window}
    if len(sys.argv) != 3 or sys.argv[1] not in pictures:
        sys.exit(__doc__)
    with open(sys.argv[2], "wb") as out:
        out.write(pictures[sys.argv[1]]().png())


if __name__ == "__main__":
    main()
