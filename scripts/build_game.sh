#!/usr/bin/env bash
# Installs what is missing and builds the desktop game, build-play/kelvoru: its target
# alone, no test, tool or install file. scripts/play.sh builds it so, then starts it.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"

install_missing "${BUILD_PACKAGES[@]}"
configure_build "$ROOT/build-play" -DBUILD_TESTING=OFF
cmake --build "$ROOT/build-play" --target kelvoru -j"$(nproc)"
