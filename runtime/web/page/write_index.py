#!/usr/bin/env python3
"""Writes the site's index.html from its template: the files the game needs before its
first drawing become preload links, each with its size in bytes.

    write_index.py TEMPLATE SITE_DIR FILE...

FILEs are paths in SITE_DIR; a font is named by its family and weight as
fonts/FAMILY:WEIGHT, and found in the site's fonts.json.
"""
import html
import json
import os
import sys


def main():
    template, site, wanted = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(os.path.join(site, "fonts", "fonts.json"), encoding="utf-8") as f:
        faces = {(face["family"], "bold" if face["bold"] else "regular"): face["file"]
                 for face in json.load(f)}
    links = []
    for name in wanted:
        if name.startswith("fonts/") and ":" in name:
            family, weight = name[len("fonts/"):].split(":")
            if (family, weight) not in faces:
                sys.exit(f"write_index.py: the site has no face {family} {weight}")
            name = "fonts/" + faces[(family, weight)]
        size = os.path.getsize(os.path.join(site, name))
        links.append(f'<link rel="preload" href="{html.escape(name)}" as="fetch" crossorigin '
                     f'data-bytes="{size}">')
    with open(template, encoding="utf-8") as f:
        page = f.read()
    if "@PRELOADS@" not in page:
        sys.exit("write_index.py: the template has no @PRELOADS@")
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as f:
        f.write(page.replace("@PRELOADS@", "\n".join(links)))


if __name__ == "__main__":
    main()
