#!/usr/bin/env python3
"""Writes assets/resources/Audio/PoliceSiren.wav: a two-second police wail (a rising and falling sweep
between 650 and 1350 Hz with a touch of the third harmonic), mono 16-bit at 22050 Hz, made to loop
seamlessly. Standard library only."""
import math
import pathlib
import struct
import wave

RATE, SECONDS = 22050, 2.0


def main():
    out = pathlib.Path(__file__).resolve().parents[2] / "assets/resources/Audio/PoliceSiren.wav"
    n = int(RATE * SECONDS)
    phase, frames = 0.0, bytearray()
    for i in range(n):
        t = i / n  # one sweep up and down per loop
        freq = 650 + 700 * (0.5 - 0.5 * math.cos(2 * math.pi * t))
        phase += 2 * math.pi * freq / RATE
        s = 0.8 * math.sin(phase) + 0.2 * math.sin(3 * phase)
        frames += struct.pack("<h", int(s * 0.5 * 32767))
    with wave.open(str(out), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


if __name__ == "__main__":
    main()
