# Loudness as listeners hear it: K-weighted, gated integrated loudness for music and the loudest moment of an effect.
"""Loudness measures of the ITU-R BS.1770-4 kind, at 48 kHz.

The signal is K-weighted (a high shelf of about +4 dB above 1.5 kHz, then a
high-pass below about 60 Hz), its mean square taken over blocks, and the
loudness in LUFS is -0.691 + 10 log10 of the channels' mean squares summed.

- integrated(): music. Blocks of 400 ms every 100 ms, gated at -70 LUFS and
  then at 10 LU under the mean of the blocks left, as the recommendation says.
- loudest(): effects, most of which are shorter than one 400 ms block. The
  loudest 100 ms window, so a short hit and a long chime that sound as loud
  measure the same.

A mono effect is measured as it will be heard, on both speakers: its one
channel counts twice.
"""

import math

RATE = 48000
# The two K-weighting stages at 48 kHz (b0, b1, b2, a1, a2).
SHELF = (1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585)
HIGHPASS = (1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621)


def biquad(x, coefficients):
    b0, b1, b2, a1, a2 = coefficients
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def weighted(channel):
    return biquad(biquad(channel, SHELF), HIGHPASS)


def block_powers(channels, block, step):
    """Each block's mean square, summed over channels."""
    squares = [[v * v for v in weighted(c)] for c in channels]
    n = len(squares[0])
    sums = [0.0] * (n + 1)  # running sum over all channels
    for c in squares:
        acc = 0.0
        for i, v in enumerate(c):
            acc += v
            sums[i + 1] += acc
    if n < block:
        return [sums[n] / max(n, 1)]
    return [(sums[s + block] - sums[s]) / block for s in range(0, n - block + 1, step)]


def lufs(power):
    return -0.691 + 10.0 * math.log10(power) if power > 0 else float("-inf")


def integrated(channels):
    """Gated integrated loudness of one or more channels (lists of floats)."""
    powers = block_powers(channels, int(0.4 * RATE), int(0.1 * RATE))
    kept = [p for p in powers if lufs(p) > -70.0]
    if not kept:
        return float("-inf")
    relative = lufs(sum(kept) / len(kept)) - 10.0
    kept = [p for p in kept if lufs(p) > relative]
    return lufs(sum(kept) / len(kept))


def loudest(mono):
    """The loudest 100 ms of a mono effect, heard on two speakers."""
    powers = block_powers([mono], int(0.1 * RATE), int(0.01 * RATE))
    return lufs(2.0 * max(powers))


def peak_db(samples):
    top = max((abs(v) for v in samples), default=0.0)
    return 20.0 * math.log10(top) if top > 0 else float("-inf")
