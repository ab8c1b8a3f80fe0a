#!/usr/bin/env bash
# Copies a Wine prefix at rest in a moment: its files become hard links to the
# original's, but for those Wine writes into (the registry, the .ini files), which are
# copied whole, so that nothing done in the copy reaches the original. Both folders must
# be on one file system.
#
#   copy_prefix.sh FROM TO      (TO empty or missing)
set -euo pipefail
from=$1 to=$2
mkdir -p "$to"
cp -al "$from/." "$to/"
while IFS= read -r -d '' file; do
    rm -f "$to/$file"
    cp -p "$from/$file" "$to/$file"
done < <(cd "$from" && find . -type f \( -name '*.reg' -o -iname '*.ini' \) -print0)
