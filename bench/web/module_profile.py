#!/usr/bin/env python3
"""What the game's module carries: its sections (wasm-objdump, Debian's wabt), and its
largest functions and data by the linker's map (before wasm-opt, which changes them
little), demangled by c++filt.

    python3 bench/web/module_profile.py [BUILD_WEB [COUNT]]
"""
import collections
import os
import re
import subprocess
import sys

# A map line of an input: address (or -), offset, size, then the input's name.
INPUT = re.compile(r"\s+(?:[0-9a-f]+|-)\s+[0-9a-f]+\s+([0-9a-f]+)\s{9}(\S.*)$")
SECTION = re.compile(r"\s+(?:[0-9a-f]+|-)\s+[0-9a-f]+\s+[0-9a-f]+ (\S+)$")


def demangled(names):
    out = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True,
                         check=True).stdout
    return out.splitlines()


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    module = os.path.join(build, "app", "kelvoru.wasm")
    served = os.path.join(build, "site", "kelvoru.wasm.gz")
    print(f"{module}: {os.path.getsize(module)} bytes; as served, {served}: "
          f"{os.path.getsize(served)} bytes")
    print(subprocess.run(["wasm-objdump", "-h", module], capture_output=True, text=True,
                         check=True).stdout.split("Sections:", 1)[1].strip("\n"))
    section, items, by_source = None, [], collections.Counter()
    with open(os.path.join(build, "app", "kelvoru.map"), encoding="utf-8") as f:
        for line in f:
            m = SECTION.match(line)
            if m:
                section = m.group(1)
                continue
            m = INPUT.match(line)
            if not m or section not in ("CODE", ".rodata", ".data"):
                continue
            size, name = int(m.group(1), 16), m.group(2)
            source = name.split("(")[0] if name.startswith("/") else "the game"
            library = re.search(r"\(([^)]+\.o(?:bj)?)\)", name)
            by_source[(section, library.group(1) if library and source != "the game" else source)] += size
            symbol = re.search(r":\(([^)]*)\)$", name)
            items.append((size, section, symbol.group(1) if symbol else name))
    print(f"\nBy where it comes from (the linker's map, before wasm-opt):")
    for (sec, source), size in by_source.most_common(count):
        print(f"  {size:7d}  {sec:8s} {source}")
    items.sort(reverse=True)
    names = demangled([name.removeprefix(".rodata.").removeprefix(".data.") for _, _, name in items[:count]])
    print(f"\nThe {count} largest:")
    for (size, sec, _), name in zip(items, names):
        print(f"  {size:7d}  {sec:8s} {name[:110]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
