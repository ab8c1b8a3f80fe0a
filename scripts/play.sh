#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"

install_missing "${BUILD_PACKAGES[@]}"
configure_and_build "$ROOT/build-play" -DBUILD_TESTING=OFF
exec "$ROOT/build-play/kelvoru"
