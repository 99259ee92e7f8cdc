#!/usr/bin/env python3
"""Makes the template of the game's catalogues (po/orbovarn.pot) from the sources, every text the player can meet.

    po-extract.py [--repo REPO] [--out FILE]   write the template (po/orbovarn.pot unless --out says)
    po-extract.py --update                     write it and merge it into every po/*.po (msgmerge)
    po-extract.py --check                      exit 1, naming the texts, when po/orbovarn.pot is not what
                                               the sources make, or a catalogue lacks a translation

Where the texts are, and how each is marked:
  ui/ state/ rules/ screens/ frontend/ (C++)  the layouts' captions (button, label, panel, menu_item) and hints
                                              (hinted), texts in tables (N_, N_count) and the frontend's own (tr)
  frontend/web/ (JavaScript)                  tr('...')
  frontend/web/site/index.html                the text of an element with data-tr, and every aria-label
  tools/web-site.py                           N_("...")
  packaging/*.desktop.in, *.metainfo.xml.in   the untranslated values (xgettext's own rules for both)
  packaging/orbovarn.6                        every paragraph of the manual page (tools/po-man.py)
The game's texts are Russian, the source language; the menu entry, the metadata and the manual page are
written in English, as desktops and software centres expect of their untranslated values.
Needs Debian's gettext.
"""
import argparse
import html.parser
import pathlib
import re
import subprocess
import sys
import tempfile

import po_reader

CXX_FOLDERS = ("ui", "state", "rules", "screens", "frontend")
CXX_KEYWORDS = ("button:6", "label:6", "panel:6", "menu_item:2", "hinted:1", "N_", "N_count:1,3", "tr")
HEADER = r'''# The texts of orbovarn, every one the player can meet: the game's screens, its frontends, its page,
# its menu entry, metadata and manual page. Made by tools/po-extract.py; do not edit by hand.
#
# The game's own texts are Russian (the source language); those of the menu entry, the metadata and the
# manual page English. Keep a translation's spaces, quotes and "%d" (the count) as its source has them.
msgid ""
msgstr ""
"Project-Id-Version: orbovarn\n"
"Language: \n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n"
'''


def run(command, **kw):
    # xgettext warns of every msgid that is not ASCII, which the game's are by design: what it says is
    # shown only when it fails.
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, **kw)
    if done.returncode:
        sys.stderr.write(done.stderr)
        raise SystemExit(f"po-extract.py: {command[0]} failed")
    return done.stdout


def without_header(pot):
    """The entries of xgettext's output, after its own header."""
    return pot.split("\n\n", 1)[1] if "\n\n" in pot else ""


def po_string(s):
    out = s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    return f'"{out}"'


def entry(msgid, where, comment=None):
    lines = []
    if comment:
        lines += [f"#. {line}" for line in comment.splitlines()]
    lines.append(f"#: {where}")
    if "\n" in msgid:
        parts = msgid.split("\n")
        lines.append('msgid ""')
        lines += [po_string(p + "\n") for p in parts[:-1]] + ([po_string(parts[-1])] if parts[-1] else [])
    else:
        lines.append(f"msgid {po_string(msgid)}")
    lines.append('msgstr ""')
    return "\n".join(lines) + "\n"


class MarkedTexts(html.parser.HTMLParser):
    """The page's texts: every aria-label, and the text of each element marked data-tr."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.texts, self.open, self.depth = [], None, 0

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if "aria-label" in attrs:
            self.texts.append(attrs["aria-label"])
        if self.open is not None:
            self.depth += 1
        elif "data-tr" in attrs:
            self.open, self.depth = [], 0

    def handle_endtag(self, tag):
        if self.open is None:
            return
        if self.depth:
            self.depth -= 1
            return
        self.texts.append(" ".join("".join(self.open).split()))
        self.open = None

    def handle_data(self, data):
        if self.open is not None:
            self.open.append(data)


def page_texts(path):
    parser = MarkedTexts()
    parser.feed(path.read_text(encoding="utf-8"))
    return parser.texts


def xgettext(repo, files, *options):
    if not files:
        return ""
    rel = [str(f.relative_to(repo)) for f in files]
    return without_header(run(["xgettext", "--from-code=UTF-8", "--add-location=file", "--no-wrap",
                               "--add-comments=TRANSLATORS:", *options, "-o", "-", *rel], cwd=repo))


def template(repo):
    parts = []
    cxx = sorted(f for folder in CXX_FOLDERS for f in (repo / folder).rglob("*")
                 if f.suffix in (".cpp", ".h"))
    parts.append(xgettext(repo, cxx, "-L", "C++", "--keyword", *[f"--keyword={k}" for k in CXX_KEYWORDS]))
    js = sorted((repo / "frontend/web").rglob("*.js"))
    parts.append(xgettext(repo, js, "-L", "JavaScript", "--keyword", "--keyword=tr"))
    index = repo / "frontend/web/site/index.html"
    if index.exists():
        where = index.relative_to(repo)
        parts.append("".join(entry(t, where) + "\n" for t in page_texts(index)))
    parts.append(xgettext(repo, [repo / "tools/web-site.py"], "-L", "Python", "--keyword", "--keyword=N_"))
    parts.append(xgettext(repo, sorted((repo / "packaging").glob("*.desktop.in")), "-L", "Desktop"))
    metainfo = sorted((repo / "packaging").glob("*.metainfo.xml.in"))
    parts.append(xgettext(repo, metainfo, "--its=/usr/share/gettext/its/metainfo.its"))
    parts.append(run([sys.executable, str(repo / "tools/po-man.py"), "template", str(repo / "packaging/orbovarn.6")],
                     cwd=repo))
    with tempfile.TemporaryDirectory() as tmp:
        files = []
        for i, part in enumerate(parts):
            if part.strip():
                f = pathlib.Path(tmp) / f"{i}.pot"
                # Each part gets a header, so msgcat knows the texts are UTF-8.
                f.write_text(HEADER + "\n" + part, encoding="utf-8")
                files.append(str(f))
        # The same text from several places is one entry naming every place (the page's own among them, which
        # the site's texts are chosen by); the first place's order is kept.
        merged = run(["msgcat", "--no-wrap", "--add-location=file", *files])
    return HEADER + "\n" + without_header(merged)


# A string literal or a comment of C++ or JavaScript; only the literals are texts.
TOKEN = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|//[^\n]*|/\*.*?\*/', re.S)
CYRILLIC = re.compile("[\u0400-\u04ff]")


def unmarked(repo, msgids):
    """Russian literals of the sources that no msgid holds (nor, for a counted text's middle form, the Russian
    catalogue): texts a player could meet untranslated."""
    msgids = msgids + [s for e in po_reader.entries((repo / "po/ru.po").read_text(encoding="utf-8"))
                       if e.id_plural for s in e.strings]
    found = []
    files = [f for folder in CXX_FOLDERS for f in (repo / folder).rglob("*") if f.suffix in (".cpp", ".h")]
    files += list((repo / "frontend/web").rglob("*.js"))
    for path in sorted(files):
        for m in TOKEN.finditer(path.read_text(encoding="utf-8")):
            token = m.group(0)
            if token[0] in "\"'" and CYRILLIC.search(token):
                text = token[1:-1].replace('\\"', '"').replace("\\'", "'")
                if not any(text in msgid for msgid in msgids):
                    found.append((str(path.relative_to(repo)), text))
    return found


def ids(text):
    """The (msgid, msgid_plural) of every entry but the header."""
    return {(e.id, e.id_plural) for e in po_reader.entries(text) if e.id}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repo", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    parser.add_argument("--out", type=pathlib.Path)
    parser.add_argument("--update", action="store_true")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    po_dir = args.repo / "po"
    pot = template(args.repo)
    if args.check:
        committed = (po_dir / "orbovarn.pot").read_text(encoding="utf-8")
        made, kept = ids(pot), ids(committed)
        failed = False
        for msgid, _ in sorted(made - kept):
            print(f"po-extract.py: a text the catalogues lack: {msgid!r} (run tools/po-extract.py --update)",
                  file=sys.stderr)
            failed = True
        for msgid, _ in sorted(kept - made):
            print(f"po-extract.py: a text no source has any more: {msgid!r} (run tools/po-extract.py --update)",
                  file=sys.stderr)
            failed = True
        for where, text in unmarked(args.repo, [msgid for pair in made for msgid in pair]):
            print(f"po-extract.py: {where}: {text!r} is a Russian text no catalogue has: mark it for them",
                  file=sys.stderr)
            failed = True
        for po in sorted(po_dir.glob("*.po")):
            text = po.read_text(encoding="utf-8")
            if ids(text) != made:
                print(f"po-extract.py: {po.name} does not hold the template's texts (run tools/po-extract.py --update)",
                      file=sys.stderr)
                failed = True
            for msgid in sorted(e.id for e in po_reader.entries(text) if e.id and not e.translated()):
                print(f"po-extract.py: {po.name} does not translate {msgid!r}", file=sys.stderr)
                failed = True
        return 1 if failed else 0
    out = args.out or po_dir / "orbovarn.pot"
    out.write_text(pot, encoding="utf-8")
    if args.update:
        for po in sorted(po_dir.glob("*.po")):
            subprocess.run(["msgmerge", "--quiet", "--update", "--backup=none", "--no-fuzzy-matching", "--no-wrap",
                            "--add-location=file", str(po), str(out)], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
