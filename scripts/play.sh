#!/usr/bin/env bash
# Installs what is missing, builds the game (build_game.sh) and starts it.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
bash "$ROOT/scripts/build_game.sh"
exec "$ROOT/build-play/kelvoru"
