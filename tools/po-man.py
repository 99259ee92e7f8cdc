#!/usr/bin/env python3
"""The manual page in the catalogues: its paragraphs as texts to translate, and the page in each language.

    po-man.py template PAGE            the page's paragraphs as catalogue entries, on standard output
    po-man.py translate PAGE PO OUT    writes OUT: the page with each paragraph PO translates in its place

A paragraph is a run of text lines and of the lines that set a few words in another font (.B, .BR, .I,
.IR, .BI, .IB, .RB, .RI); a heading (.SH, .SS) is one of its own. The lines of the page's structure
(.TH, .PP, .TP, .RS, .RE, comments) are kept as they are. A translation keeps the font lines of its
paragraph, with their words translated.
"""
import pathlib
import re
import sys

import po_reader

INLINE = re.compile(r"^\.(B|I|BR|RB|IR|RI|BI|IB)(\s|$)")
HEADING = re.compile(r"^\.(SH|SS)\s+(.*)$")
COMMENT = ("TRANSLATORS: a paragraph of the manual page (roff); keep each line that begins with a dot "
           "and its macro, translate its words")


def units(lines):
    """The page as ("keep", line) and ("text", paragraph) or ("heading", macro, words) pieces, in order."""
    pieces, run = [], []

    def flush():
        if run:
            pieces.append(("text", "\n".join(run)))
            run.clear()
    for line in lines:
        heading = HEADING.match(line)
        if heading:
            flush()
            pieces.append(("heading", heading.group(1), heading.group(2)))
        elif not line.startswith(".") and not line.startswith("'") or INLINE.match(line):
            if line.strip():
                run.append(line)
            else:
                flush()
                pieces.append(("keep", line))
        else:
            flush()
            pieces.append(("keep", line))
    flush()
    return pieces


def po_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def template(page):
    where = page.name if page.parent.name != "packaging" else f"packaging/{page.name}"
    seen, out = set(), []
    for piece in units(page.read_text(encoding="utf-8").splitlines()):
        if piece[0] == "keep":
            continue
        text = piece[2] if piece[0] == "heading" else piece[1]
        if text in seen:
            continue
        seen.add(text)
        lines = [f"#. {COMMENT}" if piece[0] == "text" else "#. TRANSLATORS: a heading of the manual page",
                 f"#: {where}"]
        parts = text.split("\n")
        if len(parts) > 1:
            lines.append('msgid ""')
            lines += [po_string(p + "\n") for p in parts[:-1]] + [po_string(parts[-1])]
        else:
            lines.append(f"msgid {po_string(text)}")
        lines.append('msgstr ""')
        out.append("\n".join(lines) + "\n")
    return "\n".join(out)


def translate(page, po, out):
    words = po_reader.translations(po)
    lines = []
    for piece in units(page.read_text(encoding="utf-8").splitlines()):
        if piece[0] == "keep":
            lines.append(piece[1])
        elif piece[0] == "heading":
            lines.append(f".{piece[1]} {words.get(piece[2], piece[2])}")
        else:
            lines.extend(words.get(piece[1], piece[1]).split("\n"))
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "template":
        sys.stdout.write(template(pathlib.Path(sys.argv[2])))
        return 0
    if len(sys.argv) == 5 and sys.argv[1] == "translate":
        translate(pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3]), pathlib.Path(sys.argv[4]))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
