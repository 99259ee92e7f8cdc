#!/usr/bin/env python3
"""Lays out the web page as a static site: every file named by its content, compressed copies beside it.

    web-site.py --repo REPO --module DIR --fonts DIR --cache DIR --out DIR

Takes the module (DIR/orbovarn.js and orbovarn.wasm, built by emscripten), the cut fonts
(tools/web-fonts.py), the catalogue's pictures and the motion frames (assets/motion.txt) with their
sharper versions, the sounds' page files (assets/sounds/catalog.txt), the game's icon, the catalogues of
its texts (po/*.po: the page fetches the one of its language, and carries its own few texts in every
language) and the page's own files
(frontend/web/site/), and writes into --out (emptied first):
  index.html, sw.js      the page and its service worker, under fixed names (served "no-cache")
  *.webmanifest          what a browser needs to install the page as an app
  NAME.HASH.EXT          every other file, its name carrying a hash of its content, so a host may
                         let browsers keep it for ever; the page names them all
  FILE.br, FILE.gz       beside each file of a kind that compresses (not PNG, JPEG, WebP, WOFF2)
The motion frames are named in a list of their own, motion.HASH.json, which the page fetches once its
first frame shows: the page itself names that list alone, so it is no larger for them. They come with
their 2x versions only, and their own files as lossless WebP (the same pixels in a fifth fewer bytes).
The page's own scripts (the texts, the loader, the controls, the service worker) are sent without their lines of
comments only.
The bitmaps are stored as PNG with their key colour already clear (the page then never reads pixels
back to key them) and the key colour named in the page, which fills it in where a bitmap is drawn
without its see-through. The sharper versions are stored as lossless WebP: the same pixels as their PNG files, in about
two thirds of the bytes. --cache keeps those conversions between builds.
"""
import argparse
import gzip
import hashlib
import html
import json
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import zlib

import po_reader


def for_the_page(po_text):
    """A catalogue without what the page never shows (the manual page, the menu entry and the metadata, which only
    packaging/ uses) and without its comments for translators: a third of the bytes, the site within its 6 MB."""
    kept = []
    for block in po_text.split("\n\n"):
        lines = block.split("\n")
        places = [p for line in lines if line.startswith("#: ") for p in line[3:].split()]
        if places and all(p.startswith("packaging/") for p in places):
            continue
        kept.append("\n".join(line for line in lines if not line.startswith(("#.", "#:"))))
    return "\n\n".join(kept).encode("utf-8")


def N_(text):
    """A text of the page's for the catalogues (tools/po-extract.py finds it)."""
    return text


DESCRIPTION = N_("orbovarn — небольшая приключенческая игра в браузере: выберите героя, купите оружие у торговцев, "
                 "пройдите арены двух путей и победите демона.")
# Said where JavaScript is off, so in every language there is a catalogue of, the game's own first.
NO_SCRIPT = N_("Для игры нужен JavaScript: включите его в настройках браузера и обновите страницу.")
# The files whose texts the page shows itself: in every language, inside the page.
PAGE_SOURCES = ("frontend/web/", "tools/web-site.py")
# What the first frame (the splash) draws, fetched by the loader beside the module: its picture and the
# font of its texts. Everything else is fetched when a frame first needs it.
FIRST_PICTURES = ("splash",)
FIRST_FONTS = ("LiberationSans-Regular",)
# The font of the card that teaches the game, over the first frame of a new player's first start.
GUIDE_FONTS = ("DejaVuSans",)
COMPRESSED_KINDS = {".png", ".jpg", ".webp", ".woff2", ".webm", ".flac"}


def digest(data):
    return hashlib.sha256(data).hexdigest()[:12]


class Site:
    def __init__(self, out):
        self.out = out
        self.sizes = {}  # url: bytes

    def put(self, url, data):
        path = self.out / url
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
        self.sizes[url] = len(data)
        return url

    def put_hashed(self, folder, stem, suffix, data):
        return self.put(f"{folder}{stem}.{digest(data)}{suffix}", data)

    def compress(self):
        for url in list(self.sizes):
            path = self.out / url
            if path.suffix in COMPRESSED_KINDS:
                continue
            data = path.read_bytes()
            # Fixed time stamp and no name: the same input gives the same bytes.
            path.with_name(path.name + ".gz").write_bytes(gzip.compress(data, 9, mtime=0))
            br = subprocess.run(["brotli", "-q", "11", "-c", str(path)], check=True, stdout=subprocess.PIPE).stdout
            path.with_name(path.name + ".br").write_bytes(br)


def webp(png, cache, effort=6):
    """The lossless WebP of a PNG file, converted once per content."""
    data = png.read_bytes()
    kept = cache / f"{png.parent.name}-{png.stem}.{digest(data)}.{effort}.webp"
    if not kept.exists():
        cache.mkdir(parents=True, exist_ok=True)
        part = kept.with_suffix(".part")
        # -exact keeps the colour of fully clear pixels, so the pixels are the PNG's own.
        subprocess.run(["cwebp", "-quiet", "-lossless", "-exact", "-z", str(effort), str(png), "-o", str(part)],
                       check=True)
        part.rename(kept)
    return kept.read_bytes()


def keyed_png(bmp):
    """A palette BMP (4 or 8 bits, uncompressed, bottom-up, as the catalogue's) as a palette PNG whose
    entries of the key colour, its bottom-left pixel's, are clear; and the key colour as (r, g, b)."""
    offset, = struct.unpack_from("<I", bmp, 10)
    header, width, height, _, bits, compression, _, _, _, used = struct.unpack_from("<IiiHHIIiiI", bmp, 14)
    if bits not in (4, 8) or compression != 0 or height <= 0:
        raise SystemExit(f"web-site.py: a bitmap of {bits} bits, compression {compression}, height {height}")
    entries = used or 1 << bits
    table = bmp[14 + header:14 + header + 4 * entries]
    palette = [(table[4 * i + 2], table[4 * i + 1], table[4 * i]) for i in range(entries)]
    stride = (width * bits + 31) // 32 * 4
    row_bytes = (width * bits + 7) // 8
    rows = [bmp[offset + y * stride:offset + y * stride + row_bytes] for y in range(height)]  # bottom first
    first = rows[0][0]
    key = palette[first >> 4 if bits == 4 else first]
    alpha = bytes(0 if colour == key else 255 for colour in palette)
    alpha = alpha[:max((i + 1 for i, a in enumerate(alpha) if a == 0), default=0)]

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    pixels = b"".join(b"\0" + row for row in reversed(rows))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bits, 3, 0, 0, 0))
           + chunk(b"PLTE", bytes(c for colour in palette for c in colour)) + chunk(b"tRNS", alpha)
           + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))
    return png, key


def catalogue(repo, name="catalog.txt"):
    rows = []
    for line in (repo / "assets" / name).read_text().splitlines():
        m = re.match(r"^([a-z0-9_]+)\s+(bmp4|bmp8|jpeg)\s", line)
        if m:
            rows.append((m.group(1), ".jpg" if m.group(2) == "jpeg" else ".bmp"))
    return rows


def sound_files(repo):
    """The files the sounds' catalogue names for the page, each once."""
    files = []
    for line in (repo / "assets/sounds/catalog.txt").read_text().splitlines():
        parts = line.split()
        if len(parts) == 8 and not line.startswith("#") and parts[4] not in files:
            files.append(parts[4])
    return files


def without_comments(path):
    """A script of the page as it is sent: its lines of comments only are left out (the comments are for
    the source, and the page's own scripts are sent as they are written, unminified)."""
    return "".join(line for line in path.read_text().splitlines(keepends=True) if not line.lstrip().startswith("//"))


def fill(template, values):
    def one(m):
        if m.group(1) not in values:
            raise SystemExit(f"web-site.py: the template names {m.group(1)}, which the site does not have")
        return values[m.group(1)]
    return re.sub(r"\{\{([A-Z0-9_]+)\}\}", one, template)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for name in ("repo", "module", "fonts", "cache", "out"):
        parser.add_argument("--" + name, required=True, type=pathlib.Path)
    args = parser.parse_args()
    own = args.repo / "frontend/web/site"
    if args.out.exists():
        shutil.rmtree(args.out)
    args.out.mkdir(parents=True)
    site = Site(args.out)

    wasm = site.put_hashed("", "orbovarn", ".wasm", (args.module / "orbovarn.wasm").read_bytes())
    script = site.put_hashed("", "orbovarn", ".js", (args.module / "orbovarn.js").read_bytes())
    fonts = {f.stem: site.put_hashed("fonts/", f.stem, ".woff2", f.read_bytes())
             for f in sorted(args.fonts.glob("*.woff2"))}
    def lay_out(rows, scales=(2, 3), own_webp=False):
        """Each picture's own file and its sharper versions on the site: where each lies, and the bitmaps' keys.
        With `own_webp` a bitmap's own file is the same pixels as lossless WebP."""
        pictures, keys, sharp = {}, {}, {}
        for name, suffix in rows:
            own_file = (args.repo / "assets/pictures" / (name + suffix)).read_bytes()
            if suffix == ".bmp":
                own_file, key = keyed_png(own_file)
                suffix = ".png"
                keys[name] = "rgb({},{},{})".format(*key)
                if own_webp:
                    keyed = args.cache / "keyed" / f"{name}.png"
                    keyed.parent.mkdir(parents=True, exist_ok=True)
                    keyed.write_bytes(own_file)
                    own_file, suffix = webp(keyed, args.cache, effort=9), ".webp"
            pictures[name] = site.put_hashed("pictures/", name, suffix, own_file)
            sharp[name] = [site.put_hashed("pictures/", f"{name}@{s}x", ".webp",
                                           webp(args.repo / f"assets/pictures@{s}x/{name}.png", args.cache,
                                                effort=9 if own_webp else 6))
                           for s in scales]
        return pictures, keys, sharp

    pictures, keys, sharp = lay_out(catalogue(args.repo))
    # A motion frame comes with its 2x version only, which the page also draws where the 3x would be
    # chosen, and its own file as WebP: the whole site stays within its 6 MB.
    frames, frame_keys, frame_sharp = lay_out(catalogue(args.repo, "motion.txt"), scales=(2,), own_webp=True)
    motion = site.put_hashed("", "motion", ".json", json.dumps(
        {"pictures": frames, "keys": frame_keys, "sharp": frame_sharp}, separators=(",", ":")).encode())
    sounds = {file: site.put_hashed("sounds/", pathlib.PurePosixPath(file).stem, pathlib.PurePosixPath(file).suffix,
                                    (args.repo / "assets/sounds" / file).read_bytes())
              for file in sound_files(args.repo)}
    # Each language's catalogue as a file of its own, with what the page can show; the page's own texts from each.
    catalogues, page_texts, no_script = {}, {}, []
    for language, path in po_reader.catalogue_files(args.repo / "po").items():
        catalogues[language] = site.put_hashed("texts/", language, ".po", for_the_page(path.read_text(encoding="utf-8")))
        entries = po_reader.entries(path.read_text(encoding="utf-8"))
        page_texts[language] = {e.id: e.strings[0] for e in entries
                                if e.id and e.translated() and e.strings[0] != e.id
                                and any(p.startswith(PAGE_SOURCES) for p in e.places)}
        sentence = page_texts[language].get(NO_SCRIPT, NO_SCRIPT)
        if all(sentence != s for _, s in no_script):
            no_script.append((language, sentence))
    no_script.sort(key=lambda pair: pair[0] != "ru")
    icons = {size: site.put_hashed("icons/", f"orbovarn-{size}", ".png",
                                   (args.repo / f"assets/icon/orbovarn-{size}.png").read_bytes())
             for size in (32, 128, 256)}

    manifest = {
        "name": "orbovarn",
        "short_name": "orbovarn",
        "description": DESCRIPTION,
        "lang": "ru",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "background_color": "#000000",
        "theme_color": "#000000",
        # PNGs only: a browser checking whether the page can be installed draws an SVG icon on the page's
        # own thread, in the middle of its start.
        "icons": [{"src": icons[s], "sizes": f"{s}x{s}", "type": "image/png"} for s in (32, 128, 256)],
    }
    manifest_url = site.put_hashed("", "orbovarn", ".webmanifest",
                                   json.dumps(manifest, ensure_ascii=False, indent=1).encode())

    first = [wasm] + [fonts[f] for f in FIRST_FONTS] + [pictures[p] for p in FIRST_PICTURES]
    page_data = {
        "wasm": wasm,
        "script": [script, site.sizes[script]],
        "first": [[url, site.sizes[url]] for url in first],
        "guide": [[fonts[f], site.sizes[fonts[f]]] for f in GUIDE_FONTS],
        "fonts": fonts,
        "pictures": pictures,
        "keys": keys,
        "sharp": sharp,
        "motion": motion,
        # The catalogue's page files (music/hub.webm) by where the site keeps them; fetched after the first frame.
        "sounds": sounds,
        "catalogues": catalogues,
        "texts": page_texts,
    }
    values = {
        "SITE": json.dumps(page_data, separators=(",", ":")),
        "DESCRIPTION": DESCRIPTION,
        "MANIFEST": manifest_url,
        # Asked for as soon as the head is read, before the page's scripts run: the loader's
        # own requests (fetch, so "crossorigin") then take what is on its way.
        "PRELOADS": "\n".join([f'<link rel="preload" href="{script}" as="script">']
                              + [f'<link rel="preload" href="{url}" as="fetch" crossorigin>' for url in first]),
        "LOADER": without_comments(own / "loader.js"),
        "CONTROLS": without_comments(own / "controls.js"),
        "TEXTS": without_comments(own / "texts.js"),
        "NO_SCRIPT": "".join(f'<p class="failure" lang="{lang.replace("_", "-")}">{html.escape(sentence)}</p>'
                             for lang, sentence in no_script),
        "ICON_32": icons[32],
        "ICON_128": icons[128],
        "ICON_256": icons[256],
    }
    # The version is the page's hash, the page naming every other file by its own; the page carries it
    # in its head, where the service worker tells the game's page from any other answer.
    page = fill((own / "index.html").read_text(), {**values, "VERSION": "{{VERSION}}"})
    version = digest(page.encode())
    site.put("index.html", page.replace("{{VERSION}}", version).encode())
    # Every screen plays offline with the page, the module, the fonts, the pictures' own files and the sounds.
    core = ["./", script, wasm, manifest_url] + sorted(fonts.values()) + sorted(pictures.values()) \
        + [motion] + sorted(frames.values()) + sorted(set(icons.values())) + sorted(catalogues.values()) \
        + sorted(sounds.values())
    worker = fill(without_comments(own / "service_worker.js"), {"VERSION": version, "CORE": json.dumps(core, indent=1)})
    site.put("sw.js", worker.encode())
    site.compress()
    return 0


if __name__ == "__main__":
    sys.exit(main())
