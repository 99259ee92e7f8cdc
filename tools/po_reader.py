"""Reading the game's catalogues (po/*.po) in the build's scripts: their entries and their languages.

Imported by po-extract.py, po-man.py, web-fonts.py and web-site.py, which sit beside it.
"""
import ast
import pathlib
import re

KEYWORD = re.compile(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?)\s+(".*")\s*$')


class Entry:
    def __init__(self):
        self.context, self.id, self.id_plural = "", None, ""
        self.strings = []  # msgstr, or msgstr[0], msgstr[1] ...
        self.fuzzy = False
        self.places = []   # the files a "#:" comment names

    def translated(self):
        return bool(self.strings) and all(self.strings) and not self.fuzzy


def entries(text):
    """Every entry of a catalogue's text but obsolete ones, the header (msgid "") among them."""
    found, entry, part, fuzzy_next, places = [], None, None, False, []

    def close():
        nonlocal entry
        if entry is not None and entry.id is not None:
            found.append(entry)
        entry = None
    for raw in text.splitlines():
        line = raw.strip()
        if not line:
            continue
        if line.startswith("#"):
            # Comments and flags come before the entry they belong to.
            if entry is not None and entry.strings:
                close()
            if line.startswith("#,") and "fuzzy" in line:
                fuzzy_next = True
            if line.startswith("#:"):
                places += line[2:].split()
            continue
        m = KEYWORD.match(line)
        if m:
            keyword, value = m.group(1), ast.literal_eval(m.group(2))
            if keyword in ("msgctxt", "msgid") and entry is not None and entry.strings:
                close()
            if entry is None:
                entry = Entry()
                entry.fuzzy, fuzzy_next = fuzzy_next, False
                entry.places, places = places, []
            if keyword == "msgctxt":
                entry.context, part = value, "context"
            elif keyword == "msgid":
                entry.id, part = value, "id"
            elif keyword == "msgid_plural":
                entry.id_plural, part = value, "id_plural"
            else:
                entry.strings.append(value)
                part = len(entry.strings) - 1
        elif line.startswith('"') and entry is not None:
            value = ast.literal_eval(line)
            if isinstance(part, int):
                entry.strings[part] += value
            else:
                setattr(entry, part, getattr(entry, part) + value)
    close()
    return found


def catalogue_files(po_dir):
    """{language: path} of every catalogue in po_dir: en.po is "en", pt_BR.po "pt_BR"."""
    return {p.stem: p for p in sorted(pathlib.Path(po_dir).glob("*.po"))}


def translations(path):
    """{msgid: msgstr} of a catalogue's translated, checked texts; a counted text gives its first form."""
    return {e.id: e.strings[0] for e in entries(pathlib.Path(path).read_text(encoding="utf-8"))
            if e.id and not e.context and e.translated()}


def drawn(entry):
    """Whether the game draws the text (not only the menu entry, the metadata or the manual page)."""
    return any(not place.startswith("packaging/") for place in entry.places)


def all_strings(path):
    """Every text of a catalogue the game draws: each translated form."""
    return [s for e in entries(pathlib.Path(path).read_text(encoding="utf-8"))
            if e.id and e.translated() and drawn(e) for s in e.strings]
