#!/usr/bin/env python3
# Renders the game's pictures from assets/src/*.svg into the committed BMP, JPEG and sharper PNG files.
"""Render every picture of assets/catalog.txt and every frame of assets/motion.txt from its SVG source.

    tools/render-assets.py              render all pictures into assets/pictures/
                                        and their sharper versions into
                                        assets/pictures@2x/ and @3x/
    tools/render-assets.py NAME...      render only the named pictures
    tools/render-assets.py --check      render into a temporary folder and
                                        compare byte for byte with the
                                        committed files (exit 1 on any
                                        difference)
    tools/render-assets.py --sheet OUT  also write a contact sheet PNG of all
                                        pictures to OUT
    tools/render-assets.py --motion-sheet OUT
                                        also write a sheet of every walk and
                                        fall of assets/motion.txt, a row each,
                                        in the order the frames show

A run over all pictures (no names) also renders the game's icon from
assets/icon/orbovarn.svg: a PNG for each size of the desktop's icon theme
(the game's window builds in the 64-pixel one).

Needs rsvg-convert (librsvg2-bin), /usr/bin/convert (imagemagick) and
optipng.

BMP pictures are drawn with a colour key: the rendered alpha is cut at one
half, so edges stay hard, every transparent pixel gets the key colour and the
figure is quantised, without dithering, to a palette the key is not part of.
Small transparent holes that the figure encloses are filled, because a key
pixel must always be reachable from the border through other key pixels.

The sharper versions, two and three times as wide and high, keep the drawing's
own smooth alpha (photos are flattened onto black and stay opaque) and are
stored as PNG, recompressed by optipng so they are small and always the same
bytes; those of the motion frames are quantised to a palette first. The tests' reference renders of a sprite are made here too.
"""

import argparse
import concurrent.futures
import os
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
SOURCES = ASSETS / "src"
PICTURES = ASSETS / "pictures"
CONVERT = "/usr/bin/convert"
RSVG = "rsvg-convert"
OPTIPNG = "optipng"

# The sharper versions drawn beside each picture, and their folders.
SHARP_SCALES = (2, 3)
# A sprite drawn straight from its SVG at the sizes it takes on screens 1.45
# times as large as the game (at 1920 x 1080): the drawing tests compare
# what the game draws with these.
REFERENCES = [("hero_troll", 72, 72), ("portal_fire", 145, 290)]
REFERENCE_FOLDER = ROOT / "tests" / "hires" / "references"

JPEG_QUALITY = 93
# Colours, edge shades included, of a motion frame's sharper versions: a large frame's bytes lie in its
# wide flat areas and take fewer colours unseen, while a small one's edges are much of its drawing.
MOTION_COLOURS = 40
MOTION_COLOURS_LARGE = 24
MOTION_LARGE_PIXELS = 150 * 150
# Transparent holes inside a figure up to this many pixels are filled in; a
# larger one is a fault of the drawing and stops the render.
MAX_FILLED_HOLE = 24
# Key colours, tried in order until one is not among the figure's colours.
KEY_CANDIDATES = [(255, 0, 255), (0, 255, 255), (255, 255, 0), (1, 2, 3)]

ICON = ASSETS / "icon"
# The game's window builds in the 64-pixel one; the window manager scales it as it needs.
ICON_SIZES = (16, 32, 48, 64, 128, 256)


# ---------------------------------------------------------------- catalogue

# The screens' pictures, then the frames the frontends draw while a sprite walks or falls.
CATALOGUES = ("catalog.txt", "motion.txt")


def read_catalog():
    """(name, format, width, height, whether a motion frame) for each row of both catalogues."""
    rows = []
    for catalogue in CATALOGUES:
        for line in (ASSETS / catalogue).read_text().splitlines():
            parts = line.split()
            if not parts or line.startswith("#"):
                continue
            rows.append((parts[0], parts[1], int(parts[2]), int(parts[3]), catalogue == "motion.txt"))
    return rows


def output_name(name, fmt):
    return name + (".jpg" if fmt == "jpeg" else ".bmp")


def sharp_folder(root, scale):
    return Path(root) / f"pictures@{scale}x"


# ---------------------------------------------------------------- rendering

def rasterise(svg, width, height):
    """The SVG drawn at the given size, as PNG bytes."""
    return subprocess.run([RSVG, "-w", str(width), "-h", str(height), "-f", "png", str(svg)],
                          check=True, capture_output=True).stdout


def render_rgba(svg, width, height):
    """Rasterises an SVG at the given size; returns rows of (r, g, b, a)."""
    w, h, pixels = decode_png(rasterise(svg, width, height))
    if (w, h) != (width, height):
        sys.exit(f"{svg}: rendered {w}x{h}, wanted {width}x{height}")
    return pixels


def decode_png(data):
    """A small PNG reader for what rsvg-convert writes: 8-bit RGB or RGBA."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or ctype not in (2, 6) or interlace:
                raise ValueError("unexpected PNG kind")
            channels = 4 if ctype == 6 else 3
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        ftype, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = prev[i]
            if ftype == 1:
                line[i] = (line[i] + left) & 255
            elif ftype == 2:
                line[i] = (line[i] + up) & 255
            elif ftype == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 255
            elif ftype == 4:
                ul = prev[i - channels] if i >= channels else 0
                p = left + up - ul
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - ul)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else ul)
                line[i] = (line[i] + pred) & 255
        rows.append([tuple(line[x * channels:x * channels + channels]) + ((255,) if channels == 3 else ())
                     for x in range(width)])
        prev = line
    return width, height, rows


# ---------------------------------------------------------------- palette

def distance(a, b):
    # Weighted RGB distance: the eye is most sensitive to green, least to blue.
    dr, dg, db = a[0] - b[0], a[1] - b[1], a[2] - b[2]
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db


def choose_palette(counts, size):
    """Picks `size` colours: the most common first, then each time the colour
    whose share of pixels times its distance to the palette is largest. The
    drawings use few flat colours, so these survive exactly and the blended
    edge colours fall to their nearest neighbours."""
    colours = sorted(counts, key=lambda c: (-counts[c], c))
    if len(colours) <= size:
        return colours
    palette = [colours[0]]
    nearest = {c: distance(c, colours[0]) for c in colours}
    while len(palette) < size:
        best = max(colours, key=lambda c: (counts[c] * nearest[c], c))
        if nearest[best] == 0:
            break
        palette.append(best)
        for c in colours:
            d = distance(c, best)
            if d < nearest[c]:
                nearest[c] = d
    return palette


def nearest_index(colour, palette):
    best, best_d = 0, None
    for i, p in enumerate(palette):
        d = distance(colour, p)
        if best_d is None or d < best_d:
            best, best_d = i, d
    return best


# ---------------------------------------------------------------- BMP

def keyed_indices(pixels, bits):
    """Turns rendered pixels into palette indices; index 0 is the key."""
    height, width = len(pixels), len(pixels[0])
    opaque = [[p[3] >= 128 for p in row] for row in pixels]
    fill_enclosed_holes(opaque, width, height)
    counts = {}
    for y in range(height):
        for x in range(width):
            if opaque[y][x]:
                c = pixels[y][x][:3]
                if pixels[y][x][3] < 128:  # a filled hole: take the darkest neighbour's colour
                    c = hole_colour(pixels, opaque, x, y)
                    pixels[y][x] = c + (255,)
                counts[c] = counts.get(c, 0) + 1
    figure = choose_palette(counts, (1 << bits) - 1)
    key = next(k for k in KEY_CANDIDATES if k not in figure)
    lookup = {c: 1 + nearest_index(c, figure) for c in counts}
    indices = [[lookup[pixels[y][x][:3]] if opaque[y][x] else 0 for x in range(width)] for y in range(height)]
    if indices[height - 1][0] != 0:
        raise ValueError("the bottom-left pixel must be background")
    palette = [key] + figure
    palette += [figure[-1] if figure else (0, 0, 0)] * ((1 << bits) - len(palette))
    return indices, palette


def fill_enclosed_holes(opaque, width, height):
    """Marks transparent regions that the border cannot reach as opaque."""
    reach = [[False] * width for _ in range(height)]
    stack = [(x, y) for x in range(width) for y in (0, height - 1)] + \
            [(x, y) for y in range(height) for x in (0, width - 1)]
    while stack:
        x, y = stack.pop()
        if 0 <= x < width and 0 <= y < height and not reach[y][x] and not opaque[y][x]:
            reach[y][x] = True
            stack += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    seen = [[False] * width for _ in range(height)]
    for y in range(height):
        for x in range(width):
            if opaque[y][x] or reach[y][x] or seen[y][x]:
                continue
            region, stack = [], [(x, y)]
            seen[y][x] = True
            while stack:
                px, py = stack.pop()
                region.append((px, py))
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if not opaque[ny][nx] and not seen[ny][nx]:
                        seen[ny][nx] = True
                        stack.append((nx, ny))
            if len(region) > MAX_FILLED_HOLE:
                raise ValueError(f"enclosed transparent hole of {len(region)} pixels at {region[0]}")
            for px, py in region:
                opaque[py][px] = True


def hole_colour(pixels, opaque, x, y):
    around = [pixels[ny][nx] for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1))
              if pixels[ny][nx][3] >= 128]
    if not around:
        return (0, 0, 0)
    return min((p[:3] for p in around), key=lambda c: (sum(c), c))


def bmp_bytes(indices, palette, bits):
    height, width = len(indices), len(indices[0])
    row_bytes = ((width * bits + 31) // 32) * 4
    body = bytearray()
    for row in reversed(indices):  # bottom-up
        line = bytearray(row_bytes)
        for x, i in enumerate(row):
            if bits == 8:
                line[x] = i
            else:
                line[x // 2] |= i << (4 if x % 2 == 0 else 0)
        body += line
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    offset = 14 + 40 + len(table)
    header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(body), 2835, 2835, len(palette), 0)
    return header + info + table + bytes(body)


# ---------------------------------------------------------------- JPEG

def jpeg_bytes(png):
    # Sources paint their whole canvas; anything left open shows black.
    return subprocess.run([CONVERT, "png:-", "-background", "black", "-alpha", "remove", "-alpha", "off",
                           "-strip", "-interlace", "none", "-sampling-factor", "1x1",
                           "-quality", str(JPEG_QUALITY), "jpg:-"],
                          input=png, check=True, capture_output=True).stdout


# ---------------------------------------------------------------- main

def render(row):
    name, fmt, width, height, _ = row
    svg = SOURCES / f"{name}.svg"
    if fmt == "jpeg":
        return jpeg_bytes(rasterise(svg, width, height))
    pixels = render_rgba(svg, width, height)
    bits = 4 if fmt == "bmp4" else 8
    try:
        indices, palette = keyed_indices(pixels, bits)
    except ValueError as e:
        sys.exit(f"{name}: {e}")
    return bmp_bytes(indices, palette, bits)


def icon_outputs():
    """Each file drawn from the icon's SVG, with its bytes."""
    svg = ICON / "orbovarn.svg"
    return {ICON / f"orbovarn-{size}.png": rasterise(svg, size, size) for size in ICON_SIZES}


def optimised_png(png):
    """The same pixels, losslessly recompressed; optipng's choices depend
    only on the pixels, so the bytes are the same on every run."""
    with tempfile.TemporaryDirectory() as tmp:
        src, out = Path(tmp) / "in.png", Path(tmp) / "out.png"
        src.write_bytes(png)
        subprocess.run([OPTIPNG, "-quiet", "-o2", "-strip", "all", "-out", str(out), str(src)], check=True)
        return out.read_bytes()


def render_sharp(row, scale):
    name, fmt, width, height, motion = row
    png = rasterise(SOURCES / f"{name}.svg", width * scale, height * scale)
    if fmt == "jpeg":
        # Like the JPEG beside it: whatever the canvas leaves open is black.
        png = subprocess.run([CONVERT, "png:-", "-background", "black", "-alpha", "remove", "-alpha", "off",
                              "-strip", "png24:-"], input=png, check=True, capture_output=True).stdout
    elif motion:
        # A motion frame shows for a tenth of a second: its flat colours and their smooth edges in a
        # palette of a few colours, without dithering, take half the bytes and look the same.
        colours = MOTION_COLOURS_LARGE if width * height >= MOTION_LARGE_PIXELS else MOTION_COLOURS
        png = subprocess.run([CONVERT, "png:-", "-dither", "None", "-colors", str(colours), "-strip",
                              "png32:-"], input=png, check=True, capture_output=True).stdout
    return optimised_png(png)


def render_reference(name, width, height):
    return optimised_png(rasterise(SOURCES / f"{name}.svg", width, height))


def motion_sequences():
    """Each walk and fall as the names of the pictures it shows, in order: a walk alternates its frames
    with the sprite's picture; a fall goes from the standing picture through its frames to the fallen one."""
    walks, falls = {}, {}
    for line in (ASSETS / "motion.txt").read_text().splitlines():
        parts = line.split()
        if not parts or line.startswith("#"):
            continue
        name, picture, step, detail = parts[0], parts[4], parts[5], parts[6]
        if step == "walk":
            walks.setdefault(picture, []).append(name)
        else:
            falls.setdefault((detail, picture), []).append(name)
    sequences = [[p for frame in frames for p in (frame, picture)] for picture, frames in walks.items()]
    sequences += [[source] + frames + [picture] for (source, picture), frames in falls.items()]
    return sequences


def motion_sheet(sharp, out):
    """The sequences drawn from their 2x versions (`sharp`: name to PNG bytes), a row each."""
    sequences = motion_sequences()
    width = max(len(s) for s in sequences)
    with tempfile.TemporaryDirectory() as tmp:
        files = []
        for sequence in sequences:
            for i in range(width):
                file = Path(tmp) / f"{len(files)}.png"
                if i < len(sequence):
                    file.write_bytes(sharp[sequence[i]])
                else:  # the row's end
                    subprocess.run([CONVERT, "-size", "1x1", "xc:none", str(file)], check=True)
                files.append(str(file))
        subprocess.run(["montage", "-background", "#208020", "-geometry", "200x200+4+4", "-tile", f"{width}x"]
                       + files + [str(out)], check=True)


def contact_sheet(folder, rows, out):
    files = [str(Path(folder) / output_name(r[0], r[1])) for r in rows]
    subprocess.run(["montage", "-background", "#208020", "-label", "%t", "-pointsize", "10",
                    "-geometry", "160x160+4+4", "-tile", "8x"] + files + [str(out)], check=True)


def main():
    parser = argparse.ArgumentParser(description="Render the game's pictures from their SVG sources.")
    parser.add_argument("names", nargs="*", help="pictures to render (default: all)")
    parser.add_argument("--check", action="store_true", help="compare a fresh render with the committed files")
    parser.add_argument("--sheet", metavar="PNG", help="also write a contact sheet of the pictures")
    parser.add_argument("--motion-sheet", metavar="PNG", help="also write a sheet of the walks and falls")
    args = parser.parse_args()

    rows = read_catalog()
    if args.names:
        unknown = set(args.names) - {r[0] for r in rows}
        if unknown:
            sys.exit(f"not in the catalogue: {', '.join(sorted(unknown))}")
        rows = [r for r in rows if r[0] in args.names]

    references = [r for r in REFERENCES if not args.names or r[0] in args.names]
    # (committed file, function making its bytes)
    jobs = [(PICTURES / output_name(r[0], r[1]), lambda r=r: render(r)) for r in rows]
    # The largest first, so the two workers end at about the same time.
    jobs += [(sharp_folder(ASSETS, s) / f"{r[0]}.png", lambda r=r, s=s: render_sharp(r, s))
             for s in SHARP_SCALES for r in sorted(rows, key=lambda r: -r[2] * r[3])]
    jobs += [(REFERENCE_FOLDER / f"{n}_{w}x{h}.png", lambda n=n, w=w, h=h: render_reference(n, w, h))
             for n, w, h in references]

    # Two at a time: the renderers are separate processes.
    with concurrent.futures.ThreadPoolExecutor(max_workers=2) as pool:
        results = list(pool.map(lambda job: job[1](), jobs))

    differ = []
    for (file, _), data in zip(jobs, results):
        if args.check:
            if not file.exists() or file.read_bytes() != data:
                differ.append(str(file.relative_to(ROOT)))
        else:
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_bytes(data)
    if args.sheet:
        with tempfile.TemporaryDirectory() as tmp:
            for (file, _), data in zip(jobs[:len(rows)], results):
                (Path(tmp) / file.name).write_bytes(data)
            contact_sheet(tmp, rows, args.sheet)
    if args.motion_sheet:
        sharp = {file.stem: data for (file, _), data in zip(jobs, results) if file.parent.name == "pictures@2x"}
        missing = {n for s in motion_sequences() for n in s} - set(sharp)
        if missing:
            sys.exit(f"--motion-sheet needs these pictures rendered too: {', '.join(sorted(missing))}")
        motion_sheet(sharp, args.motion_sheet)
    if not args.names:
        for path, data in icon_outputs().items():
            if not args.check:
                path.write_bytes(data)
            elif not path.exists() or path.read_bytes() != data:
                differ.append(str(path.relative_to(ROOT)))
    if args.check:
        if differ:
            print("differs from its source: " + " ".join(differ))
            return 1
        print(f"all {len(jobs)} files of {len(rows)} pictures{'' if args.names else ' and the icon'} match their sources")
    return 0


if __name__ == "__main__":
    sys.exit(main())
