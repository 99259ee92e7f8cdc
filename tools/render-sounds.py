#!/usr/bin/env python3
# Renders the game's music from ABC notation and its effects from synthesis parameters into the committed sound files.
"""Render every sound of the game from assets/sounds/src/.

    tools/render-sounds.py              render all sounds into assets/sounds/music/ and
                                        assets/sounds/effects/, and write catalog.txt and
                                        manifest.sha256 beside them
    tools/render-sounds.py NAME...      render only the named sounds
    tools/render-sounds.py --check [NAME...]
                                        render into a temporary folder and compare byte
                                        for byte with the committed files (exit 1 on any
                                        difference)
    tools/render-sounds.py --pictures DIR
                                        also write a spectrogram and a waveform of each
                                        sound to DIR, and a picture of each piece's loop
                                        join, to look at

Music is ABC notation (src/music/<name>.abc), made into MIDI by abc2midi and
played by fluidsynth on the General MIDI soundfont of fluid-soundfont-gm.
Each voice of a piece is one repeat, |: ... :|; the render plays it twice and
keeps the second time, whose head holds the ringing of the first: the file
loops without a seam. Effects are parameter files (src/effects/<name>.sfx)
that tools/sounds/synth.py turns into samples.

Everything is made at 48000 Hz and brought to its loudness target. Music is
encoded twice: Ogg Vorbis for the desktop (SDL_mixer streams it and reads its
loop from its comments) and Opus in WebM for the page (the one compressed
format whose Web Audio decoding Chrome, Firefox and Safari all have; it is
also the smaller). Effects are short, so they are kept lossless, as FLAC, which
every browser and SDL_mixer decode: their silent edges and sharp attacks come
out exactly, and the desktop and the page play the same file.

Needs abc2midi (abcmidi), fluidsynth with fluid-soundfont-gm, oggenc
(vorbis-tools), opusenc and opusdec (opus-tools), mkvmerge (mkvtoolnix),
flac, and sox.
"""

import argparse
import concurrent.futures
import hashlib
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib
from array import array
from fractions import Fraction
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "sounds"))
import decoding  # noqa: E402
import loudness  # noqa: E402
import pictures as drawing  # noqa: E402
import synth  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
SOUNDS = ROOT / "assets" / "sounds"
SOURCES = SOUNDS / "src"
RATE = 48000
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# Loudness targets (LUFS): music's integrated loudness, and an effect's
# loudest 100 ms, a set 6 LU above the music so a blow is heard over it.
MUSIC_LUFS = -20.0
EFFECT_LUFS = -14.0
# The highest sample before encoding; the lossy codecs overshoot by a fraction
# of a decibel, and the decoded files must stay at or under -1 dBFS.
CEILING_DB = -2.0

# The music's encoders: the desktop's Vorbis quality (about 64 kbit/s for this music) and the
# page's Opus bit rate (about 50 kbit/s in the end: Opus gives dense music more than its target),
# which keeps the site's sounds near 1.4 MB.
VORBIS_QUALITY = "0"
OPUS_KBPS = "40"
# The reverb every piece gets (a piece may set its own reverberance, the "% room:" line), sox's,
# since it is the same filter at every instant: fluidsynth's own reverb sweeps its delays with
# free-running oscillators, so no two times through a loop would sound sample for sample alike.
# reverberance %, high-frequency damping %, room scale %, stereo depth %, pre-delay ms, wet gain dB.
REVERB = ("50", "50", "90", "100", "12", "-3")
# fluidsynth works in blocks of 64 samples and its MIDI player in milliseconds:
# a loop that is a whole number of both starts its second time on the same
# grid as its first, so the two sound alike.
LOOP_GRID = 192
# A music file holds its loop with this much of the loop's end before it and
# of its start after it, so the lossy codec sees the join as the middle of
# the music and not as the file's two edges: a player jumps from loop_end
# back to loop_start, both well inside the stream.
LOOP_MARGIN = 4800
# Where in the file the loop starts is chosen after encoding, anywhere this
# close to the margin's end: the frame at which both decoded streams, the
# Vorbis and the Opus, jump most smoothly. The jump should be no larger than
# a step of the music itself, and land where the stream would have gone on
# (each codec adds noise of its own, which a jump at a loud onset would show).
SEAM_SEARCH = 1200
# The silence and the fades at a music file's two edges, inside the margins; the silence is
# longer than half a Vorbis long block, which is as far as the codec spreads its noise.
EDGE_SILENCE = 1200
EDGE_FADE = 960


# ---------------------------------------------------------------- sources

def sources():
    """Every sound as (name, kind, source path), music first, each by name."""
    found = [(p.stem, "music", p) for p in sorted((SOURCES / "music").glob("*.abc"))]
    found += [(p.stem, "effect", p) for p in sorted((SOURCES / "effects").glob("*.sfx"))]
    names = [f[0] for f in found]
    twice = sorted({n for n in names if names.count(n) > 1})
    if twice:
        sys.exit(f"a name is both music and an effect: {', '.join(twice)}")
    return found


def abc_settings(path):
    """The piece's place, loop length in frames and reverberance, from its header."""
    text = path.read_text(encoding="utf-8")

    def field(pattern, what):
        m = re.search(pattern, text, re.MULTILINE)
        if not m:
            sys.exit(f"{path}: no {what}")
        return m

    place = field(r"^% place: *([a-z_]+)", "'% place:' line").group(1)
    bars = int(field(r"^% loop: *(\d+) bars", "'% loop: N bars' line").group(1))
    meter = field(r"^M: *(\d+)/(\d+)", "M: meter")
    tempo = field(r"^Q: *(\d+)/(\d+) *= *(\d+)", "Q: tempo such as 1/4=120")
    bar = Fraction(int(meter.group(1)), int(meter.group(2)))
    beat = Fraction(int(tempo.group(1)), int(tempo.group(2)))
    seconds = bars * bar / beat * 60 / int(tempo.group(3))
    frames = seconds * RATE
    if frames.denominator != 1 or frames % LOOP_GRID:
        sys.exit(f"{path}: a loop of {float(seconds):.3f} s is not a multiple of {LOOP_GRID} samples: "
                 "choose a tempo such as 60, 75, 100, 120, 125 or 150 beats a minute")
    room = re.search(r"^% room: *([0-9.]+)", text, re.MULTILINE)
    reverberance = f"{round(float(room.group(1)) * 100)}" if room else REVERB[0]
    return place, int(frames), reverberance


# ---------------------------------------------------------------- music

def run(command, **kwargs):
    try:
        result = subprocess.run(command, capture_output=True, **kwargs)
    except FileNotFoundError:
        sys.exit(f"{command[0]} is missing: tools/install-deps.sh installs what rendering the sounds needs")
    if result.returncode:
        sys.exit(f"{command[0]} failed:\n{result.stdout.decode(errors='replace')}{result.stderr.decode(errors='replace')}")
    return result


def render_music(path, tmp):
    """The piece's loop as stereo channels of floats."""
    place, frames, reverberance = abc_settings(path)
    midi = tmp / "piece.mid"
    out = run(["abc2midi", str(path), "-o", str(midi)]).stdout.decode(errors="replace")
    if "Error" in out or "Warning" in out:
        sys.exit(f"{path}: abc2midi says:\n{out}")
    raw = tmp / "piece.f32"
    run(["fluidsynth", "-ni", "-q", "-F", str(raw), "-T", "raw", "-O", "float", "-r", str(RATE),
         "-o", "synth.chorus.active=0", "-o", "synth.reverb.active=0", "-o", "synth.gain=0.5",
         "-o", "synth.polyphony=256", "-o", "synth.cpu-cores=1", "-o", "player.timing-source=sample",
         SOUNDFONT, str(midi)])
    samples = read_f32(raw)
    # The second time through, frames [L, 2L): its head holds what still rang from the first.
    loop = samples[2 * frames:4 * frames]
    loop.extend([0.0] * (2 * frames - len(loop)))
    # The reverb, run over the loop twice and kept the second time, so that what rings from the
    # loop's end is in its head. Brought to half scale first: sox works in fixed point.
    top = max(max(loop), -min(loop)) or 1.0
    twice = array("f", (v * 0.5 / top for v in loop)) * 2
    dry, wet = tmp / "dry.f32", tmp / "wet.f32"
    if sys.byteorder != "little":
        twice.byteswap()
    dry.write_bytes(twice.tobytes())
    run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", "2", "-L", str(dry), "-t", "f32", "-L", str(wet),
         "reverb", reverberance, *REVERB[1:]])
    loop = read_f32(wet)[2 * frames:4 * frames]
    if len(loop) != 2 * frames:
        sys.exit(f"{path}: sox returned {len(loop) // 2} frames of reverb, not {frames}")
    channels = [list(loop[0::2]), list(loop[1::2])]
    channels = [c[-LOOP_MARGIN:] + c + c[:LOOP_MARGIN] for c in channels]
    for c in channels:
        # The file's own first and last frames are played only when the music starts (and by a
        # player that ignores the loop): faded, behind a little silence that the codecs' noise
        # cannot cross, so that neither clicks. Both lie outside the loop.
        synth.fade(c, EDGE_FADE / RATE, EDGE_FADE / RATE, EDGE_SILENCE / RATE)
    return channels, place, frames


def read_f32(path):
    samples = array("f")
    samples.frombytes(Path(path).read_bytes())
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


# ---------------------------------------------------------------- levels and files

def normalise(channels, kind, name):
    """Brings the sound to its target loudness, never past the ceiling."""
    if kind == "music":
        measured, target = loudness.integrated(channels), MUSIC_LUFS
    else:
        measured, target = loudness.loudest(channels[0]), EFFECT_LUFS
    if measured == float("-inf"):
        sys.exit(f"{name}: silent")
    gain_db = target - measured
    peak = max(loudness.peak_db(c) for c in channels)
    if peak + gain_db > CEILING_DB:
        print(f"{name}: {peak + gain_db - CEILING_DB:.1f} dB quieter than its target, to keep its peaks "
              f"at {CEILING_DB} dBFS", file=sys.stderr)
        gain_db = CEILING_DB - peak
    gain = 10.0 ** (gain_db / 20.0)
    return [[v * gain for v in c] for c in channels], measured + gain_db, peak + gain_db


def wav(channels, fmt):
    """A WAV file of the channels: 32-bit float, or 16-bit integer rounded to the nearest step."""
    frames, count = len(channels[0]), len(channels)
    if fmt == "float":
        data = array("f", [0.0]) * (frames * count)
        for c, channel in enumerate(channels):
            data[c::count] = array("f", channel)
        tag, width = 3, 4
    else:
        data = array("h", [0]) * (frames * count)
        for c, channel in enumerate(channels):
            data[c::count] = array("h", (max(-32768, min(32767, round(v * 32768.0))) for v in channel))
        tag, width = 1, 2
    if sys.byteorder != "little":
        data.byteswap()
    body = data.tobytes()
    head = struct.pack("<HHIIHH", tag, count, RATE, RATE * width * count, width * count, 8 * width)
    return (b"RIFF" + struct.pack("<I", 4 + 8 + len(head) + 8 + len(body)) + b"WAVE"
            + b"fmt " + struct.pack("<I", len(head)) + head + b"data" + struct.pack("<I", len(body)) + body)


def encode_vorbis(source, serial, ogg, loop=None):
    command = ["oggenc", "-Q", "-q", VORBIS_QUALITY, "-s", serial, "-o", str(ogg)]
    if loop:
        # SDL_mixer loops a piece between these; a comment changes no audio packet.
        command += ["-c", f"LOOPSTART={loop[0]}", "-c", f"LOOPLENGTH={loop[1] - loop[0]}"]
    run(command + [str(source)])


def join_step(channels, start, length):
    """The worst of a jump from start + length - 1 back to start: the step it takes, and how far it
    lands (and leaves) from where the stream itself goes on."""
    end = start + length
    return max(max(abs(c[end - 1] - c[start]), abs(c[start] - c[end]), abs(c[start - 1] - c[end - 1]))
               for c in channels)


def choose_loop_start(decodes, length):
    candidates = range(LOOP_MARGIN - SEAM_SEARCH, LOOP_MARGIN + SEAM_SEARCH + 1)
    return min(candidates, key=lambda s: (max(join_step(d, s, length) for d in decodes), s))


def encode_music(channels, name, loop_frames, tmp):
    """The Ogg Vorbis and WebM Opus files' bytes, and where in them the loop lies."""
    serial = str(zlib.crc32(name.encode()) & 0x7FFFFFFF)
    source = tmp / "music.wav"
    source.write_bytes(wav(channels, "float"))
    ogg, opus, webm = tmp / "music.ogg", tmp / "music.opus", tmp / "music.webm"
    encode_vorbis(source, serial, ogg)
    run(["opusenc", "--quiet", "--bitrate", OPUS_KBPS, "--serial", serial, str(source), str(opus)])
    run(["mkvmerge", "--quiet", "--deterministic", serial, "--no-date", "-o", str(webm), str(opus)])
    start = choose_loop_start([decoding.ogg_vorbis(ogg), decoding.ogg_opus(opus)], loop_frames)
    loop = (start, start + loop_frames)
    encode_vorbis(source, serial, ogg, loop)
    return ogg.read_bytes(), webm.read_bytes(), loop


def encode_effect(channels, tmp):
    source, out = tmp / "effect.wav", tmp / "effect.flac"
    source.write_bytes(wav(channels, "int16"))
    run(["flac", "--silent", "--best", "--no-padding", "--no-seektable", "-o", str(out), str(source)])
    return out.read_bytes()


def render(job):
    """Renders one sound: its files' bytes, its catalogue row and a line of report."""
    name, kind, path = job
    with tempfile.TemporaryDirectory() as folder:
        tmp = Path(folder)
        if kind == "music":
            channels, answers, loop_frames = render_music(path, tmp)
        else:
            try:
                mono, answers = synth.synthesise(path)
            except ValueError as e:
                sys.exit(f"{path}: {e}")
            channels = [mono]
        channels, level, peak = normalise(channels, kind, name)
        frames = len(channels[0])
        if kind == "music":
            ogg, webm, loop = encode_music(channels, name, loop_frames, tmp)
            files = {f"music/{name}.ogg": ogg, f"music/{name}.webm": webm}
            row = (name, kind, answers, f"music/{name}.ogg", f"music/{name}.webm", frames) + loop
        else:
            files = {f"effects/{name}.flac": encode_effect(channels, tmp)}
            row = (name, kind, answers, f"effects/{name}.flac", f"effects/{name}.flac", frames, "-", "-")
    sizes = " + ".join(f"{len(data):7}" for data in files.values())
    report = f"{name:16} {kind:6} {frames / RATE:6.2f} s {level:6.1f} LUFS  peak {peak:5.1f} dBFS  {sizes} bytes"
    return files, row, report


# ---------------------------------------------------------------- catalogue and manifest

CATALOG_HEAD = """\
# The game's sounds, written by tools/render-sounds.py from assets/sounds/src/ (do not edit).
# Every file is 48000 Hz; lengths and loop points count sample frames at that rate. A piece of
# music starts at frame 0 and, on reaching loop_end, goes on from loop_start (the frames before
# loop_start are the loop's own end, so the start sounds as seamless as every turn after it);
# an effect plays once. answers_to is the place a piece plays in (music) or the cue an effect
# answers (several effects answering one cue take turns).
# desktop: the file the desktop plays (music: Ogg Vorbis, its loop also in its LOOPSTART and
# LOOPLENGTH comments; effects: FLAC); page: the file the web page plays (music: Opus in WebM,
# which every current browser's Web Audio decodes; effects: the same FLAC). Both hold the same
# frames, and a piece's loop points are the same in both.
# name answers_to kind desktop page frames loop_start loop_end
"""


def catalog_text(rows):
    lines = [CATALOG_HEAD]
    for name, kind, answers, desktop, page, frames, start, end in rows:
        lines.append(f"{name:16} {answers:16} {kind:6} {desktop:26} {page:26} {frames:8} {start!s:>4} {end!s:>8}\n")
    return "".join(lines)


def read_catalog_rows():
    path = SOUNDS / "catalog.txt"
    if not path.exists():
        return {}
    rows = {}
    for line in path.read_text().splitlines():
        if line and not line.startswith("#"):
            p = line.split()
            rows[p[0]] = (p[0], p[2], p[1], p[3], p[4], int(p[5])) + \
                ((int(p[6]), int(p[7])) if p[6] != "-" else ("-", "-"))
    return rows


def manifest_text(files):
    return "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\n" for name, data in sorted(files.items()))


def tool_versions():
    lines = []
    for command in (["abc2midi", "-ver"], ["fluidsynth", "--version"], ["oggenc", "--version"],
                    ["opusenc", "--version"], ["mkvmerge", "--version"], ["flac", "--version"]):
        out = subprocess.run(command, capture_output=True, text=True)
        lines.append((out.stdout or out.stderr).splitlines()[0].strip())
    return lines


# ---------------------------------------------------------------- pictures

def pictures(folder, files, rows):
    """For each sound, as decoded: its spectrogram, its waveform and, for music, its loop's join."""
    folder.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, kind, _, file_name, _, _, start, end in rows:
            file = Path(tmp) / Path(file_name).name
            file.write_bytes(files[file_name])
            run(["sox", str(file), "-n", "spectrogram", "-x", "1200", "-y", "257", "-z", "90",
                 "-t", f"{name} ({kind})", "-o", str(folder / f"{name}-spectrogram.png")])
            channels = decoding.ogg_vorbis(file) if kind == "music" else decoding.flac(file)
            (folder / f"{name}-waveform.png").write_bytes(drawing.waveform(channels))
            if kind == "music":
                (folder / f"{name}-join.png").write_bytes(drawing.join(channels, start, end))


# ---------------------------------------------------------------- main

def main():
    parser = argparse.ArgumentParser(description="Render the game's sounds from their sources.")
    parser.add_argument("names", nargs="*", help="sounds to render (default: all)")
    parser.add_argument("--check", action="store_true", help="compare a fresh render with the committed files")
    parser.add_argument("--pictures", metavar="DIR", type=Path, help="also write a spectrogram of each sound")
    parser.add_argument("--quiet", action="store_true", help="print no line for each sound")
    parser.add_argument("-j", "--jobs", type=int, default=min(6, os.cpu_count() or 1))
    args = parser.parse_args()

    jobs = sources()
    if args.names:
        unknown = set(args.names) - {j[0] for j in jobs}
        if unknown:
            sys.exit(f"no source for: {', '.join(sorted(unknown))}")
        jobs = [j for j in jobs if j[0] in args.names]

    # The slowest first, so the workers end at about the same time.
    order = sorted(jobs, key=lambda j: (j[1] != "music", j[0]))
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        results = dict(zip((j[0] for j in order), pool.map(render, order)))

    files, rows = {}, read_catalog_rows()
    if not args.names:
        rows = {}
    for name, _, _ in jobs:
        made, row, report = results[name]
        files.update(made)
        rows[name] = row
        if not args.quiet:
            print(report)
    ordered = [rows[n] for n, _, _ in sources() if n in rows]
    catalog = catalog_text(ordered)

    if args.pictures:
        pictures(args.pictures, files, [rows[j[0]] for j in jobs])

    committed = {str(p.relative_to(SOUNDS)): p for p in SOUNDS.glob("*/*") if p.parent.name in ("music", "effects")}
    every = {k: v.read_bytes() for k, v in committed.items()}
    every.update(files)
    if not args.names:
        every = files
    manifest = ("# sha256 of each rendered sound file, written by tools/render-sounds.py with:\n"
                + "".join(f"#   {v}\n" for v in tool_versions()) + manifest_text(every))

    outputs = dict((SOUNDS / k, v) for k, v in files.items())
    outputs[SOUNDS / "catalog.txt"] = catalog.encode()
    outputs[SOUNDS / "manifest.sha256"] = manifest.encode()
    if args.check:
        differ = [str(p.relative_to(ROOT)) for p, data in outputs.items() if not p.exists() or p.read_bytes() != data]
        if not args.names:
            stray = set(committed) - set(files)
            differ += [f"assets/sounds/{s} (no source)" for s in sorted(stray)]
        if differ:
            print("differs from its source: " + " ".join(differ))
            return 1
        print(f"all {len(files)} files of {len(jobs)} sounds, the catalogue and the manifest match their sources")
        return 0
    for path, data in outputs.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        tmp = path.with_suffix(path.suffix + ".tmp")
        tmp.write_bytes(data)
        os.replace(tmp, path)
    if not args.names:
        for stray in set(committed) - set(files):
            (SOUNDS / stray).unlink()
    return 0


if __name__ == "__main__":
    sys.exit(main())
