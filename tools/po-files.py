#!/usr/bin/env python3
"""Writes the installed files that carry every catalogue's translations: the menu entry, the metadata, the manual.

    po-files.py desktop TEMPLATE PO_DIR OUT     the menu entry with each catalogue's Name[xx]=, Comment[xx]= ...
    po-files.py metainfo TEMPLATE PO_DIR OUT    the AppStream metadata with each catalogue's xml:lang copies
    po-files.py man PAGE PO_DIR OUT_DIR         OUT_DIR/xx/orbovarn.6 for each catalogue but English's

Every po/*.po is a language; the templates are English, the language menus, software centres and the
manual read when they have nothing in the reader's own. Needs Debian's gettext (msgfmt).
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

import po_reader

# The language the menu entry, the metadata and the manual page are written in.
PACKAGING_SOURCE = "en"


def merged(kind, template, po_dir, out):
    """msgfmt's own merge, given every catalogue: it reads the languages from a LINGUAS file."""
    catalogues = po_reader.catalogue_files(po_dir)
    with tempfile.TemporaryDirectory() as tmp:
        folder = pathlib.Path(tmp)
        for language, path in catalogues.items():
            shutil.copyfile(path, folder / f"{language}.po")
        (folder / "LINGUAS").write_text("".join(f"{lang}\n" for lang in catalogues if lang != PACKAGING_SOURCE))
        part = pathlib.Path(str(out) + ".part")
        subprocess.run(["msgfmt", f"--{kind}", f"--template={template}", "-d", str(folder), "-o", str(part)],
                       check=True)
        part.replace(out)


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in ("desktop", "metainfo", "man"):
        print(__doc__, file=sys.stderr)
        return 2
    kind, template, po_dir, out = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3]), \
        pathlib.Path(sys.argv[4])
    if kind == "desktop":
        merged("desktop", template, po_dir, out)
    elif kind == "metainfo":
        merged("xml", template, po_dir, out)
    else:
        translate = pathlib.Path(__file__).with_name("po-man.py")
        for language, po in po_reader.catalogue_files(po_dir).items():
            if language != PACKAGING_SOURCE:
                subprocess.run([sys.executable, str(translate), "translate", str(template), str(po),
                                str(out / language / template.name)], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
