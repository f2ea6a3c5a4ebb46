#!/usr/bin/env python3
"""Draws the loading-screen backgrounds: city skylines at three times of day.

Standard library only (PNG written with zlib). Deterministic: the same seed gives the same pictures.
    python3 tools/artgen/loading_backgrounds.py [assets/resources/UI/LoadingBackgrounds]
"""
import os
import random
import struct
import sys
import zlib

WIDTH, HEIGHT = 640, 360

# (name, sky top, sky horizon, far buildings, near buildings, window light, sun/moon colour, body y, seed)
SCENES = [
    ("LoadingBackground1", (18, 22, 54), (236, 120, 64), (70, 40, 60), (28, 20, 34), (255, 210, 120), (255, 180, 90), 250, 11),
    ("LoadingBackground2", (8, 10, 26), (34, 44, 92), (30, 34, 60), (12, 14, 26), (255, 230, 150), (230, 235, 250), 90, 23),
    ("LoadingBackground3", (70, 140, 210), (190, 225, 245), (120, 140, 165), (60, 72, 92), (210, 230, 240), (255, 250, 220), 70, 37),
]


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def draw(sky_top, sky_horizon, far, near, window, body, body_y, seed):
    rng = random.Random(seed)
    horizon = int(HEIGHT * 0.72)
    px = [[lerp(sky_top, sky_horizon, min(1.0, y / horizon)) for _ in range(WIDTH)] for y in range(HEIGHT)]

    # Sun or moon.
    cx, cy, r = int(WIDTH * 0.72), body_y, 26
    for y in range(max(0, cy - r), min(HEIGHT, cy + r + 1)):
        for x in range(cx - r, cx + r + 1):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                px[y][x] = body

    def skyline(colour, base, min_h, max_h, min_w, max_w, lit):
        x = -rng.randint(0, 20)
        while x < WIDTH:
            w = rng.randint(min_w, max_w)
            h = rng.randint(min_h, max_h)
            top = base - h
            for y in range(max(0, top), HEIGHT):
                for xx in range(max(0, x), min(WIDTH, x + w)):
                    px[y][xx] = colour
            if lit:
                for wy in range(top + 6, base - 4, 9):
                    for wx in range(x + 4, x + w - 4, 8):
                        if rng.random() < 0.35:
                            for y in range(wy, min(HEIGHT, wy + 4)):
                                for xx in range(max(0, wx), min(WIDTH, wx + 3)):
                                    px[y][xx] = window
            x += w + rng.randint(0, 6)

    skyline(far, horizon + 10, 60, 170, 24, 60, False)
    skyline(near, HEIGHT, 90, 230, 34, 80, True)
    # A street along the bottom.
    for y in range(HEIGHT - 18, HEIGHT):
        for x in range(WIDTH):
            px[y][x] = (20, 20, 24)
    for x in range(0, WIDTH, 48):
        for y in range(HEIGHT - 10, HEIGHT - 8):
            for xx in range(x, min(WIDTH, x + 24)):
                px[y][xx] = (200, 190, 120)
    return px


def write_png(path, px):
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in px)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", len(px[0]), len(px), 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join("assets", "resources", "UI", "LoadingBackgrounds")
    os.makedirs(out, exist_ok=True)
    for name, top, horizon, far, near, window, body, body_y, seed in SCENES:
        path = os.path.join(out, name + ".png")
        write_png(path, draw(top, horizon, far, near, window, body, body_y, seed))
        print(path)


if __name__ == "__main__":
    main()
