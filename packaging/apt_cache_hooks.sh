# Sourced by the scripts that make throwaway chroots with mmdebstrap. When
# KELVORU_APT_CACHE names a folder, sets APT_CACHE_FIRST and APT_CACHE_LAST to the
# options that go before and after every other hook of the chroot, so that it takes its
# packages from the folder and leaves there the ones it downloaded (apt_cache.sh); both
# are empty otherwise, and the chroot downloads everything.
APT_CACHE_FIRST=()
APT_CACHE_LAST=()
if [ -n "${KELVORU_APT_CACHE:-}" ]; then
    mkdir -p "$KELVORU_APT_CACHE"
    KELVORU_APT_CACHE=$(cd "$KELVORU_APT_CACHE" && pwd)
    KELVORU_APT_CACHE_HOOK=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/apt_cache.sh
    export KELVORU_APT_CACHE KELVORU_APT_CACHE_HOOK
    # essential/unlink: the packages of the chroot's first step stay for the last hook.
    APT_CACHE_FIRST=(--skip=essential/unlink
        --setup-hook='bash "$KELVORU_APT_CACHE_HOOK" in "$1" "$KELVORU_APT_CACHE"')
    APT_CACHE_LAST=(--customize-hook='bash "$KELVORU_APT_CACHE_HOOK" out "$1" "$KELVORU_APT_CACHE"')
fi
