#!/usr/bin/env python3
"""Writes the web page's fonts: each face the Linux build draws with, cut down to the
characters the game can draw, as WOFF2, with fonts.json describing them for the page.

    subset_fonts.py OUT_DIR --texts FILE... --face FAMILY:WEIGHT:FONT_FILE:LICENCE_FILE...

The characters are every printable ASCII character (numbers and Latin text built as the
game goes) and every other character of the --texts files (the game's sources, whose
string literals are all it draws). WEIGHT is "regular" or "bold".

A subset is a Modified Version under the SIL Open Font Licence, so a family whose
licence reserves its name (Liberation) is served under another; each face's licence is
written beside it.
"""
import argparse
import json
import os
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Families served under another name, for their licence reserves theirs.
RENAMED = {
    "Liberation Sans": "Kelvoru Sans",
    "Liberation Serif": "Kelvoru Serif",
}
# Name table entries holding the family's name: family, unique id, full name,
# PostScript name, typographic family and subfamily.
FAMILY_NAME_IDS = (1, 3, 4, 6, 16, 17, 21, 22)


def characters(paths):
    chars = set(range(0x20, 0x7F))
    for path in paths:
        with open(path, encoding="utf-8") as f:
            chars.update(ord(c) for c in f.read() if ord(c) >= 0x80)
    return chars


def rename(font, old, new):
    for record in font["name"].names:
        if record.nameID not in FAMILY_NAME_IDS:
            continue
        text = record.toUnicode()
        renamed = text.replace(old, new).replace(old.replace(" ", ""), new.replace(" ", ""))
        if renamed != text:
            record.string = renamed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("--texts", nargs="+", required=True)
    parser.add_argument("--face", nargs="+", required=True)
    args = parser.parse_args()

    chars = characters(args.texts)
    os.makedirs(args.out, exist_ok=True)
    described = []
    licences = {}
    for face_argument in args.face:
        family, weight, path, licence = face_argument.split(":", 3)
        if not os.path.exists(path):
            sys.exit(f"subset_fonts.py: {path} is missing")
        css_family = RENAMED.get(family, "Kelvoru " + family)
        bold = weight == "bold"
        stem = css_family.replace(" ", "") + ("-Bold" if bold else "-Regular")

        font = TTFont(path)
        options = subset.Options()
        options.flavor = "woff2"
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        options.notdef_outline = True
        options.drop_tables += ["FFTM"]
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=chars)
        subsetter.subset(font)
        if family in RENAMED:
            rename(font, family, css_family)
        covered = sorted(c for c in font.getBestCmap() if c in chars)
        font.flavor = "woff2"
        font.save(os.path.join(args.out, stem + ".woff2"))

        licence_name = "LICENCE-" + os.path.basename(os.path.dirname(licence)) + ".txt"
        licences[licence_name] = licence
        described.append({
            "family": family,
            "cssFamily": css_family,
            "file": stem + ".woff2",
            "bold": bold,
            "upem": font["head"].unitsPerEm,
            "ascender": font["hhea"].ascent,
            "descender": font["hhea"].descent,
            "underlinePosition": font["post"].underlinePosition,
            "underlineThickness": font["post"].underlineThickness,
            # The characters themselves, a third of the bytes of their numbers.
            "chars": "".join(map(chr, covered)),
            "from": os.path.basename(path),
            "licence": licence_name,
        })

    for name, source in licences.items():
        shutil.copyfile(source, os.path.join(args.out, name))
    with open(os.path.join(args.out, "README.txt"), "w", encoding="utf-8") as f:
        f.write("These fonts are subsets of Debian's font files, cut down to the characters\n"
                "Kelvoru draws. Liberation Sans and Liberation Serif are served as Kelvoru\n"
                "Sans and Kelvoru Serif: their licence reserves the name Liberation for the\n"
                "unmodified fonts. Each face's licence is in the file fonts.json names.\n\n")
        for face in described:
            f.write(f"{face['file']}: from {face['from']} ({face['family']}), {face['licence']}\n")
    with open(os.path.join(args.out, "fonts.json"), "w", encoding="utf-8") as f:
        json.dump(described, f, ensure_ascii=False, separators=(",", ":"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
