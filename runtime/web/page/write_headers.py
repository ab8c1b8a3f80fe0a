#!/usr/bin/env python3
"""Writes the HTTP headers the site is to be served with, for this build's page: a
Content-Security-Policy that allows the page's inline script and styles by their
hashes (and nothing inline besides), no framing by another site, no sniffing of types,
and the files' types. As JSON (for the test server) and as a sample nginx location.

    write_headers.py SITE_DIR HEADERS_JSON NGINX_CONF
"""
import base64
import hashlib
import json
import os
import re
import sys

# The types of the site's files; WebAssembly's is the one servers most often lack.
TYPES = {
    "html": "text/html; charset=utf-8",
    "js": "text/javascript; charset=utf-8",
    "json": "application/json",
    "webmanifest": "application/manifest+json",
    "wasm": "application/wasm",
    # The module, compressed: sent as the file it is, with no Content-Encoding, for the
    # page unpacks it itself.
    "gz": "application/gzip",
    "woff2": "font/woff2",
    "png": "image/png",
    "jpg": "image/jpeg",
    "ico": "image/vnd.microsoft.icon",
    "bmp": "image/bmp",
    "txt": "text/plain; charset=utf-8",
}


def hashes(page, tag):
    """The CSP sources of each inline element `tag` of the page, by its text's hash."""
    found = re.findall(rf"<{tag}>(.*?)</{tag}>", page, flags=re.DOTALL | re.IGNORECASE)
    return [f"'sha256-{base64.b64encode(hashlib.sha256(t.encode()).digest()).decode()}'"
            for t in found]


def policy(page):
    scripts = hashes(page, "script")
    if not scripts:
        sys.exit("write_headers.py: the page has no inline script")
    directives = [
        "default-src 'none'",
        # The module is compiled from its bytes: WebAssembly's own permission, no eval.
        "script-src " + " ".join(scripts + ["'wasm-unsafe-eval'"]),
        "style-src " + " ".join(hashes(page, "style")),
        "img-src 'self' blob:",
        "font-src 'self'",
        "connect-src 'self'",
        "worker-src 'self'",
        "manifest-src 'self'",
        "base-uri 'none'",
        "form-action 'none'",
        "frame-ancestors 'self'",
    ]
    return "; ".join(directives)


NGINX = """\
# Kelvoru's site under nginx, with the headers of this build (the policy holds the hash
# of this build's page script: use the file written with the site you serve). In a
# server block, with the site's folder copied to /srv/kelvoru/:
location /kelvoru/ {{
    alias /srv/kelvoru/;
    charset utf-8;
    types {{
{types}
    }}
{headers}
}}
"""


def main():
    site, headers_json, nginx_conf = sys.argv[1:4]
    with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
        page = f.read()
    headers = {
        "Content-Security-Policy": policy(page),
        "X-Content-Type-Options": "nosniff",
        # Asked again each time, so that a rebuilt site is seen at once (a cheap 304
        # where it has not changed).
        "Cache-Control": "no-cache",
    }
    with open(headers_json, "w", encoding="utf-8") as f:
        json.dump({"headers": headers, "types": TYPES}, f, indent=2)
        f.write("\n")
    types = "\n".join(f"        {t.split(';')[0]} {ext};" for ext, t in TYPES.items())
    lines = "\n".join(f'    add_header {name} "{value}" always;' for name, value in headers.items())
    with open(nginx_conf, "w", encoding="utf-8") as f:
        f.write(NGINX.format(types=types, headers=lines))


if __name__ == "__main__":
    main()
