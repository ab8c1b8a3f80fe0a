#!/usr/bin/env bash
# Prints one apt line ("deb URI SUITE main") for each of Debian's archives this machine's
# apt has lists of for SUITE, its updates and its security updates: the sources of the
# project's throwaway chroots. apt's Origin field tells Debian's archives from any other.
#   debian_sources.sh SUITE
set -euo pipefail
suite=$1
lines=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' \
    'Created-By: Packages' 'Origin: Debian' 'Component: main' \
    "Architecture: $(dpkg --print-architecture)" |
    awk -v s="$suite" '$2 == s || $2 == s "-updates" || $2 == s "-security" { print "deb " $1 " " $2 " main" }' |
    LC_ALL=C sort -u)
[ -n "$lines" ] || { echo "FAIL: apt has no lists of Debian's $suite (main): run apt-get update" >&2; exit 1; }
echo "$lines"
