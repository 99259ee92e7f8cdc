# Decoding the rendered files back to samples, as the players will: Ogg Vorbis, FLAC, Ogg Opus and Opus in WebM.
"""Each function returns a list of channels, each an array of floats at 48 kHz.

Ogg Vorbis and FLAC are decoded by sox (through libvorbisfile and libFLAC,
which SDL_mixer uses too), Ogg Opus by opusdec with floating-point output (no
dither, so the same numbers every time), and WebM by extracting its Opus
track with mkvextract first.
"""

import subprocess
import tempfile
from array import array
from pathlib import Path


def _channels(raw, count):
    samples = array("f")
    samples.frombytes(raw)
    return [samples[c::count] for c in range(count)]


def _run(command):
    return subprocess.run(command, capture_output=True, check=True).stdout


def channel_count(path):
    return int(_run(["soxi", "-c", str(path)]).decode().strip())


def ogg_vorbis(path):
    return _channels(_run(["sox", str(path), "-t", "f32", "-L", "-"]), channel_count(path))


flac = ogg_vorbis


def ogg_opus(path):
    head = Path(path).read_bytes()[:200]
    at = head.find(b"OpusHead")
    count = head[at + 9]
    return _channels(_run(["opusdec", "--quiet", "--float", str(path), "-"]), count)


def webm_opus(path):
    with tempfile.TemporaryDirectory() as tmp:
        opus = Path(tmp) / "track.opus"
        _run(["mkvextract", str(path), "tracks", f"0:{opus}"])
        return ogg_opus(opus)
