# Sourced by the tests that make a throwaway Debian 12 chroot, with the source tree in
# $source_dir: they are skipped (77) unless run as root, with Debian's mirror reachable;
# mmdebstrap must be there. Sets `sources` to the chroot's apt lines (debian_sources.sh)
# and APT_CACHE_FIRST and APT_CACHE_LAST to its cache's hooks (apt_cache_hooks.sh).
command -v mmdebstrap >/dev/null || { echo "FAIL: mmdebstrap is missing (bash scripts/test.sh installs it)" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "-- skipped: not root"; exit 77; }
sources_text=$(bash "$source_dir/packaging/debian_sources.sh" bookworm)
mapfile -t sources <<<"$sources_text"
mirror_host=$(echo "${sources[0]}" | sed -n 's,^deb [a-z+]*://\([^/:]*\).*,\1,p')
getent ahosts "$mirror_host" >/dev/null || { echo "-- skipped: no network (the mirror $mirror_host is not found)"; exit 77; }
source "$source_dir/packaging/apt_cache_hooks.sh"
