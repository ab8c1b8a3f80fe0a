#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"

install_missing "${BUILD_PACKAGES[@]}"
configure_and_build "$ROOT/build-play" -DKELVORU_TESTS=OFF
if [ ! -x "$ROOT/build-play/kelvoru" ]; then
  echo "The game's window is not built yet; only the rules and their tests exist." >&2
  exit 1
fi
exec "$ROOT/build-play/kelvoru"
