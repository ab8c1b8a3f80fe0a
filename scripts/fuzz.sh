#!/usr/bin/env bash
# A long fuzz run over the headless window under the sanitizers, one run per seed,
# each printing its events, faults and what it reached.
#
#   scripts/fuzz.sh [EVENTS [SEED...]]     (defaults: 1000000 events, seeds 1 2 3 4)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"

events=${1:-1000000}
shift || true
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=(1 2 3 4)

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S "$ROOT" -B "$ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=ON -DKELVORU_ASSERTS=ON -DKELVORU_SANITIZE=ON
cmake --build "$ROOT/build-sanitize" -j"$(nproc)" --target kelvoru_fuzz
status=0
for seed in "${seeds[@]}"; do
  "$ROOT/build-sanitize/tests/fuzz/kelvoru_fuzz" --seed "$seed" --events "$events" || status=1
done
exit $status
