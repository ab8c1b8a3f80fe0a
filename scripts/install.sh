#!/usr/bin/env bash
# Builds the release (scripts/release.sh, into build-release/) and installs its Debian
# package with apt, which fetches the libraries and fonts it depends on; through sudo
# when not run as root.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"

bash "$ROOT/scripts/release.sh" "$ROOT/build-release"
debs=("$ROOT"/build-release/kelvoru_*_amd64.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single package in build-release/" >&2; exit 1; }
# apt reads a local package as the user _apt: from a folder it may not enter (a home
# folder), it warns and falls back to reading it as root.
apt_get install -y "${debs[0]}"
echo "== installed $(dpkg-query -W -f='${Package} ${Version}' kelvoru): run kelvoru, or find Kelvoru among the games"
