# Sourced by the mmdebstrap hooks that build the packages in a throwaway chroot, whose
# folder is $root: commands as root there, with the network apt needs, and as the user
# "builder", with no network, as a build daemon builds.

as_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
# The builder's environment is all a build sees: no DISPLAY, no proxy, no locale but
# C.UTF-8, and SOURCE_DATE_EPOCH only when the caller set it.
as_builder() {
    unshare --net chroot "$root" setpriv --reuid=builder --regid=builder --init-groups \
        env -i PATH=/usr/bin:/bin HOME=/nonexistent LANG=C.UTF-8 \
        ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH="$SOURCE_DATE_EPOCH"} sh -euc "$1"
}

add_builder() {
    as_root useradd --user-group --no-create-home --home-dir /nonexistent builder
}

# build_from_dsc DIR DSC JOBS: in the chroot's folder DIR, which holds the source
# package DSC and is the builder's, the build dependencies DSC names, installed; then DSC
# extracted and its binary packages built, tests and all: dpkg-buildpackage -b, nothing
# more. The packages are written into DIR, the tree is DIR/kelvoru-UPSTREAM.
build_from_dsc() {
    local dir=$1 dsc=$2 jobs=$3 version upstream
    version=${dsc#kelvoru_}
    version=${version%.dsc}
    upstream=${version%-*}
    as_root apt-get build-dep --yes --no-install-recommends "$dir/$dsc"
    as_builder "cd $dir && dpkg-source --extract $dsc kelvoru-$upstream"
    as_builder "cd $dir/kelvoru-$upstream && dpkg-buildpackage -us -uc -b -j$jobs"
}
