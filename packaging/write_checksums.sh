#!/usr/bin/env bash
# Writes FOLDER/SHA256SUMS: the SHA-256 of every other file in FOLDER, one a line, in the
# C locale's order of their names (byte order), whatever the caller's locale.
#   write_checksums.sh FOLDER
set -euo pipefail
# Set in the shell, so that the glob below sorts in this locale too.
export LC_ALL=C
cd "$1"
rm -f SHA256SUMS
sha256sum -- * >SHA256SUMS
