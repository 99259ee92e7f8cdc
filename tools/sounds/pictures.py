# Pictures of a sound to look at: its waveform, and for music the loop's join as a player plays it.
"""PNG pictures drawn with the standard library.

waveform() draws each channel's lowest and highest sample in each column, so
clipping, a click or a sound that ends abruptly shows at a glance.

join() draws the 10 ms before a loop's end followed by the 10 ms from its
start, as a player jumping back plays them (white), over what the stream
itself holds after the loop's end (red): where the white line leaves the red
one at the join (the grey mark), the jump would click.
"""

import struct
import zlib

BACKGROUND = (16, 16, 24)
AXIS = (70, 70, 90)
MARK = (150, 150, 150)
WAVE = (120, 200, 255)
PLAYED = (255, 255, 255)
STREAM = (230, 60, 60)


def png(width, height, pixels):
    """PNG bytes of rows of (r, g, b) tuples."""
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def canvas(width, height):
    return [[BACKGROUND] * width for _ in range(height)]


def to_y(value, top, height):
    return max(top, min(top + height - 1, int(round(top + (1.0 - value) * 0.5 * (height - 1)))))


def waveform(channels, width=1200, lane=160):
    pixels = canvas(width, lane * len(channels))
    for c, samples in enumerate(channels):
        top = c * lane
        for x in range(width):
            pixels[to_y(0.0, top, lane)][x] = AXIS
        n = len(samples)
        for x in range(width):
            part = samples[x * n // width:max(x * n // width + 1, (x + 1) * n // width)]
            lo, hi = to_y(max(part), top, lane), to_y(min(part), top, lane)
            for y in range(lo, hi + 1):
                pixels[y][x] = WAVE
    return png(width, lane * len(channels), pixels)


def join(channels, start, end, span=480, scale=4):
    """The join of one loop, `span` frames each side, each frame `scale` pixels wide."""
    width, lane = 2 * span * scale, 200
    pixels = canvas(width, lane * len(channels))
    for c, samples in enumerate(channels):
        top = c * lane
        played = list(samples[end - span:end]) + list(samples[start:start + span])
        stream = list(samples[end - span:end + span])
        top_value = max(1e-6, max(abs(v) for v in played + stream))
        for y in range(top, top + lane):
            pixels[y][span * scale] = MARK
        for line, colour in ((stream, STREAM), (played, PLAYED)):
            previous = None
            for i, v in enumerate(line):
                y = to_y(v / top_value * 0.9, top, lane)
                for x in range(i * scale, (i + 1) * scale):
                    if previous is not None:
                        for yy in range(min(previous, y), max(previous, y) + 1):
                            pixels[yy][x] = colour
                    previous = y
    return png(width, lane * len(channels), pixels)
