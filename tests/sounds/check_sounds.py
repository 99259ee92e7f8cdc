#!/usr/bin/env python3
# The committed sounds as players will get them: every cue answered, files as the manifest says, decoded lengths, levels, fades and loop joins.
"""Checks assets/sounds/ against its catalogue and the game's needs.

Without a source tree argument it checks the tree it sits in. Each failure is
one line; the exit status is 1 if there was any.
"""

import concurrent.futures
import ctypes
import hashlib
import math
import os
import sys
from pathlib import Path

ROOT = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
SOUNDS = ROOT / "assets" / "sounds"
sys.path.insert(0, str(ROOT / "tools" / "sounds"))
import decoding  # noqa: E402
import loudness  # noqa: E402

RATE = 48000
# What the game plays: a piece for each place, an effect for each cue.
PLACES = {"title", "hub", "arena", "beast", "golem", "demon", "victory"}
CUES = {"hero_hits", "hero_hurt", "enemy_falls", "boss_falls", "gold_gained", "item_chosen", "purchase_refused",
        "item_placed", "slots_cleared", "potion_drunk", "spell_armed", "skull_cast", "orb_cast", "gate_taken",
        "hero_beaten", "victory", "click"}
# Cues that come at a fight's pace: their sounds must be over before the next tick or two.
FIGHT_CUES = {"hero_hits": 0.2, "hero_hurt": 0.25, "click": 0.1}
MUSIC_LUFS, EFFECT_LUFS, TOLERANCE_LU = -20.0, -14.0, 1.0
PEAK_CEILING_DB = -1.0
# What a lossy codec may leave at a music file's faded edges (-40 dBFS; Opus leaves most at the end).
MUSIC_EDGE = 0.01
# Ten milliseconds on each side of a loop's join.
AROUND = 480


def read_catalog():
    rows = []
    for line in (SOUNDS / "catalog.txt").read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        name, answers, kind, desktop, page, frames, start, end = line.split()
        loop = (int(start), int(end)) if kind == "music" else None
        rows.append(dict(name=name, answers=answers, kind=kind, desktop=desktop, page=page, frames=int(frames),
                         loop=loop))
    return rows


def check_contents(rows):
    """The catalogue against the sources, the folders and the manifest."""
    faults = []
    sources = {p.stem: "music" for p in (SOUNDS / "src" / "music").glob("*.abc")}
    sources.update({p.stem: "effect" for p in (SOUNDS / "src" / "effects").glob("*.sfx")})
    listed = {r["name"]: r["kind"] for r in rows}
    if listed != sources:
        faults.append(f"the catalogue lists {sorted(listed.items())}, the sources are {sorted(sources.items())}")
    missing = PLACES - {r["answers"] for r in rows if r["kind"] == "music"}
    missing |= CUES - {r["answers"] for r in rows if r["kind"] == "effect"}
    if missing:
        faults.append(f"nothing answers {', '.join(sorted(missing))}")
    files = {str(p.relative_to(SOUNDS)) for p in SOUNDS.glob("*/*") if p.parent.name in ("music", "effects")}
    named = {r[k] for r in rows for k in ("desktop", "page")}
    for r in rows:
        wanted = (f"music/{r['name']}.ogg", f"music/{r['name']}.webm") if r["kind"] == "music" \
            else (f"effects/{r['name']}.flac",) * 2
        if (r["desktop"], r["page"]) != wanted:
            faults.append(f"{r['name']}: its files are {r['desktop']} and {r['page']}, not {wanted}")
    if files != named:
        faults.append(f"files without a row: {sorted(files - named)}; rows without a file: {sorted(named - files)}")
    manifest = {}
    for line in (SOUNDS / "manifest.sha256").read_text().splitlines():
        if line and not line.startswith("#"):
            digest, name = line.split()
            manifest[name] = digest
    if set(manifest) != files:
        faults.append(f"the manifest names {len(manifest)} files, the folders hold {len(files)}")
    for name in sorted(files & set(manifest)):
        if hashlib.sha256((SOUNDS / name).read_bytes()).hexdigest() != manifest[name]:
            faults.append(f"{name} is not the file the renderer wrote (its hash differs from the manifest's)")
    return faults


def vorbis_comments(path):
    """The LOOP... comments of an Ogg Vorbis file's comment header."""
    data = path.read_bytes()[:8192]
    found = {}
    for key in (b"LOOPSTART=", b"LOOPLENGTH="):
        at = data.find(key)
        if at >= 0:
            end = at + len(key)
            while data[end:end + 1].isdigit():
                end += 1
            found[key[:-1].decode()] = int(data[at + len(key):end])
    return found


def check_sound(row):
    """One sound, both files decoded: its length, peak, level, and its edges or its loop's join."""
    faults = []
    name, frames = row["name"], row["frames"]
    if row["kind"] == "music":
        decodes = [("ogg", decoding.ogg_vorbis(SOUNDS / row["desktop"])),
                   ("webm", decoding.webm_opus(SOUNDS / row["page"]))]
    else:
        decodes = [("flac", decoding.flac(SOUNDS / row["desktop"]))]
    for label, channels in decodes:
        lengths = {len(c) for c in channels}
        if lengths != {frames}:
            faults.append(f"{name}.{label}: decodes to {sorted(lengths)} frames, the catalogue says {frames}")
            continue
        peak = max(loudness.peak_db(c) for c in channels)
        if peak > PEAK_CEILING_DB:
            faults.append(f"{name}.{label}: peaks at {peak:.2f} dBFS, over {PEAK_CEILING_DB}")
        if row["kind"] == "music":
            faults += check_join(f"{name}.{label}", channels, row["loop"])
            # Faded before encoding; a lossy codec leaves only its noise at the edges.
            edges = max(max(abs(c[0]), abs(c[-1])) for c in channels)
            if edges > MUSIC_EDGE:
                faults.append(f"{name}.{label}: starts or ends at {edges:.4f}, not near silence")
        else:
            for c in channels:
                if c[0] != 0.0 or c[-1] != 0.0:
                    faults.append(f"{name}.{label}: starts at {c[0]:.5f} and ends at {c[-1]:.5f}, not at silence")
    if faults:
        return faults
    ogg = decodes[0][1]
    if row["kind"] == "music":
        # The two files are one piece, sample for sample: the Opus copy matches the Vorbis one (within the
        # codecs' noise, which at these rates leaves waveforms some 10 dB apart) best with no shift at all.
        webm = decodes[1][1]
        match = {lag: agreement(ogg, webm, lag) for lag in (-1, 0, 1)}
        if match[0] < 6.0 or match[0] <= max(match[-1], match[1]):
            faults.append(f"{name}: its WebM file does not match its Ogg file sample for sample "
                          f"(agreement {match[0]:.1f} dB, shifted by a frame {match[-1]:.1f} and {match[1]:.1f} dB)")
        level, target = loudness.integrated(ogg), MUSIC_LUFS
        seconds = row["loop"][1] / RATE - row["loop"][0] / RATE
        if not 10.0 <= seconds <= 60.0:
            faults.append(f"{name}: loops every {seconds:.1f} s, not within 10 to 60 s")
        tags = vorbis_comments(SOUNDS / row["desktop"])
        if tags != {"LOOPSTART": row["loop"][0], "LOOPLENGTH": row["loop"][1] - row["loop"][0]}:
            faults.append(f"{name}.ogg: its loop comments {tags} are not the catalogue's loop {row['loop']}")
    else:
        level, target = loudness.loudest(ogg[0]), EFFECT_LUFS
        limit = FIGHT_CUES.get(row["answers"], 1.5)
        if frames > limit * RATE:
            faults.append(f"{name}: lasts {frames / RATE:.2f} s, longer than {limit} s")
    if abs(level - target) > TOLERANCE_LU:
        faults.append(f"{name}: {level:.1f} LUFS, not within {TOLERANCE_LU} LU of {target}")
    return faults


def agreement(a, b, lag):
    """How close b, shifted by lag frames, is to a: signal to difference, in dB."""
    signal = noise = 0.0
    for x, y in zip(a, b):
        n = len(x)
        lo, hi = max(0, -lag), min(n, n - lag)
        signal += sum(v * v for v in x[lo:hi])
        noise += sum((p - q) ** 2 for p, q in zip(x[lo:hi], y[lo + lag:hi + lag]))
    return 10 * math.log10(signal / noise) if noise > 0 else float("inf")


def check_join(label, channels, loop):
    """A player jumps from loop_end - 1 to loop_start: that step must be no sharper than the music's own
    steps around it, and land where the stream itself would have gone on."""
    start, end = loop
    faults = []
    if start < AROUND or end + AROUND > len(channels[0]):
        return [f"{label}: the loop {loop} leaves no room around its join"]
    for c in channels:
        jump = abs(c[end - 1] - c[start])
        own = max(abs(c[i + 1] - c[i]) for i in list(range(end - AROUND, end - 1)) + list(range(start, start + AROUND)))
        landing = max(abs(c[start + i] - c[end + i]) for i in (-1, 0))
        if jump > own or landing > 0.005:
            faults.append(f"{label}: the join steps by {jump:.4f} (the music's own steps near it reach {own:.4f}) and "
                          f"lands {landing:.4f} from where the stream goes on")
    return faults


def check_sdl_mixer(rows):
    """SDL_mixer, as the desktop will use it, loads each effect whole and reads each piece's loop."""
    try:
        sdl = ctypes.CDLL("libSDL2-2.0.so.0")
        mix = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
    except OSError as e:
        return [f"SDL_mixer cannot be loaded ({e}): run tools/install-deps.sh"]
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    if sdl.SDL_Init(0x10) != 0 or mix.Mix_OpenAudio(RATE, 0x8010, 2, 1024) != 0:
        return ["SDL_mixer cannot open the dummy audio device"]

    class Chunk(ctypes.Structure):
        _fields_ = [("allocated", ctypes.c_int), ("abuf", ctypes.c_void_p), ("alen", ctypes.c_uint32),
                    ("volume", ctypes.c_uint8)]

    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    mix.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
    mix.Mix_LoadWAV_RW.argtypes = [ctypes.c_void_p, ctypes.c_int]
    mix.Mix_LoadMUS.restype = ctypes.c_void_p
    for f in ("Mix_GetMusicLoopStartTime", "Mix_GetMusicLoopEndTime"):
        getattr(mix, f).restype = ctypes.c_double
        getattr(mix, f).argtypes = [ctypes.c_void_p]
    faults = []
    for row in rows:
        path = str(SOUNDS / row["desktop"]).encode()
        if row["kind"] == "effect":
            chunk = mix.Mix_LoadWAV_RW(sdl.SDL_RWFromFile(path, b"rb"), 1)
            if not chunk or chunk.contents.alen != row["frames"] * 4:
                faults.append(f"{row['name']}: SDL_mixer loads {chunk.contents.alen // 4 if chunk else 'no'} frames, "
                              f"not {row['frames']}")
        else:
            music = mix.Mix_LoadMUS(path)
            loop = (round(mix.Mix_GetMusicLoopStartTime(music) * RATE), round(mix.Mix_GetMusicLoopEndTime(music) * RATE)) \
                if music else None
            if loop != row["loop"]:
                faults.append(f"{row['name']}: SDL_mixer loops it over {loop}, the catalogue says {row['loop']}")
    mix.Mix_CloseAudio()
    sdl.SDL_Quit()
    return faults


def main():
    rows = read_catalog()
    faults = check_contents(rows)
    with concurrent.futures.ProcessPoolExecutor(max_workers=min(6, os.cpu_count() or 1)) as pool:
        for found in pool.map(check_sound, sorted(rows, key=lambda r: -r["frames"])):
            faults += found
    faults += check_sdl_mixer(rows)
    for fault in faults:
        print(fault)
    print(f"{len(rows)} sounds: {'all as the catalogue says' if not faults else f'{len(faults)} faults'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
