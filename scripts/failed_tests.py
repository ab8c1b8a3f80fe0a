"""Names each failed test of a ctest run over several builds with the build it is in.

ctest's listing (--show-only=json-v1) comes on standard input; the arguments are the
run's LastTestsFailed.log ("index:name" lines) and the build folders. A test belongs to
the build whose folder its command, working directory or environment names.
"""
import json
import sys


def build_of(test, builds):
    words = list(test.get("command", []))
    for prop in test.get("properties", []):
        value = prop.get("value")
        words += value if isinstance(value, list) else [str(value)]
    for build in sorted(builds, key=len, reverse=True):
        if any(build + "/" in word or word == build for word in words):
            return build
    return "?"


def main():
    tests = json.load(sys.stdin)["tests"]
    failed_log, builds = sys.argv[1], sys.argv[2:]
    with open(failed_log) as lines:
        for line in lines:
            index, _, name = line.strip().partition(":")
            if index.isdigit() and 0 < int(index) <= len(tests):
                print(f"  {name} ({build_of(tests[int(index) - 1], builds)})")


main()
