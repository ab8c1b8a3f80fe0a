#!/usr/bin/env python3
"""Writes the site's index.html from its template, without the template's comments: the
game's script written into it, and the files the game needs before its first drawing as
preload links, each with its size in bytes.

    write_index.py TEMPLATE SCRIPT SITE_DIR FILE...

FILEs are paths in SITE_DIR; a font is named by its family and weight as
fonts/FAMILY:WEIGHT, and found in the site's fonts.json; a picture, pictures/NAME, is
marked with the NAME the module draws it by; a file compressed with gzip (NAME.gz), with
its size unpacked.
"""
import html
import json
import os
import re
import sys


def compact(template):
    """The template as served: without its comments, its style sheets without their
    comments and spaces, which are for whoever reads the template."""
    def style(m):
        css = re.sub(r"/\*.*?\*/", "", m.group(1), flags=re.DOTALL)
        css = re.sub(r"\s+", " ", css)
        css = re.sub(r"\s*([{};,])\s*", r"\1", css)
        css = re.sub(r":\s+", ":", css).replace(";}", "}")
        return f"<style>{css.strip()}</style>"
    page = re.sub(r"<!--.*?-->\n?", "", template, flags=re.DOTALL)
    return re.sub(r"<style>(.*?)</style>", style, page, flags=re.DOTALL)


def main():
    template, script, site, wanted = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    with open(os.path.join(site, "fonts", "fonts.json"), encoding="utf-8") as f:
        faces = {(face["family"], "bold" if face["bold"] else "regular"): face
                 for face in json.load(f)}
    links = []
    for name in wanted:
        attributes = ""
        if name.startswith("fonts/") and ":" in name:
            family, weight = name[len("fonts/"):].split(":")
            if (family, weight) not in faces:
                sys.exit(f"write_index.py: the site has no face {family} {weight}")
            face = faces[(family, weight)]
            name = "fonts/" + face["file"]
            # The face's CSS family and weight, so that it is read before the list arrives.
            attributes = (f' data-family="{html.escape(face["cssFamily"])}" '
                          f'data-weight="{700 if face["bold"] else 400}"')
        elif name.startswith("pictures/"):
            # The picture's file name, which the module draws it by.
            attributes = f' data-picture="{html.escape(name[len("pictures/"):])}"'
        elif name.endswith(".gz"):
            # The size unpacked (gzip's last four bytes), for a server that sends the file
            # with Content-Encoding: gzip, whereupon the browser hands it over unpacked.
            with open(os.path.join(site, name), "rb") as f:
                f.seek(-4, os.SEEK_END)
                attributes = f' data-unpacked-bytes="{int.from_bytes(f.read(4), "little")}"'
        size = os.path.getsize(os.path.join(site, name))
        kind = 'as="font" type="font/woff2"' if "data-family" in attributes else 'as="fetch"'
        links.append(f'<link rel="preload" href="{html.escape(name)}" {kind} crossorigin '
                     f'data-bytes="{size}"{attributes}>')
    with open(template, encoding="utf-8") as f:
        page = compact(f.read())
    with open(script, encoding="utf-8") as f:
        code = f.read()
    if "</script" in code.lower():
        sys.exit(f"write_index.py: {script} cannot be written into a page: it holds </script")
    for mark in ("@PRELOADS@", "@SCRIPT@"):
        if mark not in page:
            sys.exit(f"write_index.py: the template has no {mark}")
    page = page.replace("@PRELOADS@", "\n".join(links)).replace("@SCRIPT@", code)
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    main()
