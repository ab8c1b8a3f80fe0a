#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"

install_missing "${BUILD_PACKAGES[@]}"
# The game's target alone: no test, tool or install file is built.
configure_build "$ROOT/build-play" -DBUILD_TESTING=OFF
cmake --build "$ROOT/build-play" --target kelvoru -j"$(nproc)"
exec "$ROOT/build-play/kelvoru"
