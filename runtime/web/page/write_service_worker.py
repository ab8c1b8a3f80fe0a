#!/usr/bin/env python3
"""Writes the site's service worker, sw.js, from its template: the files the page may
fetch (every file of the site but sw.js and the texts beside the fonts) and a version,
a hash of their names and bytes, which changes whenever one of them does.

    write_service_worker.py TEMPLATE SITE_DIR
"""
import hashlib
import json
import os
import sys


def site_files(site):
    files = []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if path != "sw.js" and not path.endswith(".txt"):
                files.append(path)
    return sorted(files)


def main():
    template, site = sys.argv[1], sys.argv[2]
    files = site_files(site)
    digest = hashlib.sha256()
    for path in files:
        with open(os.path.join(site, path), "rb") as f:
            data = f.read()
        digest.update(f"{path}\0{len(data)}\0".encode())
        digest.update(data)
    # The page itself is asked for by its folder's address.
    listed = ["./" if path == "index.html" else path for path in files]
    with open(template, encoding="utf-8") as f:
        script = f.read()
    for mark in ("@VERSION@", "@FILES@"):
        if mark not in script:
            sys.exit(f"write_service_worker.py: the template has no {mark}")
    script = script.replace("@VERSION@", digest.hexdigest()[:16])
    script = script.replace("@FILES@", json.dumps(listed, indent=2))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(script)


if __name__ == "__main__":
    main()
