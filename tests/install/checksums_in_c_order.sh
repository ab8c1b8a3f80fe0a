#!/usr/bin/env bash
# SHA256SUMS lists the release's files in the C locale's order whatever the caller's
# locale: under ru_RU.UTF-8, which sorts "Kelvoru.exe" after "kelvoru_*" and ignores the
# "-" and "_", write_checksums.sh writes the same file as under LANG=C.
#   checksums_in_c_order.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
source_dir=$1
scratch=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -d /usr/share/i18n/locales ] || fail "no locale sources (Debian: locales)"

rm -rf "$scratch"
mkdir -p "$scratch/files" "$scratch/locales"
# The locale built here, not installed: nothing of the machine's configuration changes.
localedef -i ru_RU -f UTF-8 "$scratch/locales/ru_RU.UTF-8"
cd "$scratch/files"
for name in Kelvoru.exe Kelvoru.exe.packages kelvoru-dbgsym_8.00-1_amd64.deb kelvoru_8.00-1.dsc \
    kelvoru_8.00-1_amd64.buildinfo kelvoru_8.00-1_amd64.deb kelvoru_8.00.orig.tar.xz; do
    echo "$name" >"$name"
done
in_russian() { env -u LC_ALL LOCPATH="$scratch/locales" LANG=ru_RU.UTF-8 "$@"; }
russian_order=$(in_russian bash -c 'printf "%s\n" *')
c_order=$(LC_ALL=C bash -c 'printf "%s\n" *')
[ "$russian_order" != "$c_order" ] || fail "ru_RU.UTF-8 sorts the names as C does: the test shows nothing"

LC_ALL=C bash "$source_dir/packaging/write_checksums.sh" .
mv SHA256SUMS "$scratch/in-c"
in_russian bash "$source_dir/packaging/write_checksums.sh" .
cmp SHA256SUMS "$scratch/in-c" || fail "SHA256SUMS under ru_RU.UTF-8:"$'\n'"$(cat SHA256SUMS)"
[ "$(sed 's/^[0-9a-f]*  //' SHA256SUMS)" = "$c_order" ] || fail "SHA256SUMS is not in the C order"
sha256sum --check --quiet SHA256SUMS
echo "-- the same SHA256SUMS, in byte order, under C and ru_RU.UTF-8"
