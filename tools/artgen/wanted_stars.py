#!/usr/bin/env python3
"""Writes assets/resources/UI/Police/WantedStars.png: five white five-pointed stars in a 240x48 strip
(alpha-antialiased), tinted by the HUD's images (dim behind, gold lit). Standard library only."""
import math
import pathlib
import struct
import zlib

W, H, CELL = 240, 48, 48


def coverage(x, y, cx, cy, outer, inner):
    hits = 0
    for sx in range(4):
        for sy in range(4):
            px, py = x + (sx + 0.5) / 4 - cx, y + (sy + 0.5) / 4 - cy
            a = (math.atan2(px, -py) % (2 * math.pi / 5)) / (2 * math.pi / 5)
            t = abs(a - 0.5) * 2  # 1 at a tip, 0 between two tips
            if math.hypot(px, py) <= inner + (outer - inner) * t:
                hits += 1
    return hits / 16


def main():
    rows = []
    for y in range(H):
        row = bytearray([0])
        for x in range(W):
            cx = (x // CELL) * CELL + CELL / 2
            row += bytes([255, 255, 255, int(coverage(x, y, cx, 25, 21, 9) * 255)])
        rows.append(bytes(row))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))
    out = pathlib.Path(__file__).resolve().parents[2] / "assets/resources/UI/Police/WantedStars.png"
    out.write_bytes(png)


if __name__ == "__main__":
    main()
