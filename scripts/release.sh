#!/usr/bin/env bash
# Installs what is missing and builds the release from what is committed at HEAD, into
# one folder (build-release/ unless another is named): the Debian source package, the
# binary package with its -dbgsym, Kelvoru.exe, and SHA256SUMS over them all, once
# lintian and hardening-check have passed. Only release builds go into it, dated
# SOURCE_DATE_EPOCH, the last commit's time, so that two runs from any two clones of
# the same commit give the same bytes.
#   bash scripts/release.sh [FOLDER]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/scripts/packages.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

install_missing "${BUILD_PACKAGES[@]}" "${RELEASE_PACKAGES[@]}"

out=${1:-$ROOT/build-release}
mkdir -p "$out"
out=$(cd "$out" && pwd)
# Only a folder this script wrote before (or an empty one) is emptied, at the end.
[ -z "$(ls -A "$out")" ] || [ -f "$out/SHA256SUMS" ] ||
    fail "$out holds other files; name an empty folder or a former release folder"

cd "$ROOT"
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "Note: uncommitted changes are not in the release; it is built from HEAD $(git rev-parse --short HEAD)" >&2
export SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
version=$(git show HEAD:debian/changelog | dpkg-parsechangelog -l- -S Version)
upstream=${version%-*}

# A clean tree of HEAD, in a scratch folder of its own: nothing of this working tree's
# builds or untracked files can reach the release.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kelvoru-release.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/kelvoru-$upstream
mkdir "$tree"
# The files' modes as git has them (644 or 755), whatever the umask or git's tar.umask.
git -c tar.umask=0022 archive --format=tar HEAD | tar -x --same-permissions -C "$tree"

echo "== Kelvoru.exe"
windows=$scratch/build-windows
# The scratch folder mapped out of the objects; through CFLAGS and CXXFLAGS, which CMake
# adds to the toolchain file's flags (a -DCMAKE_CXX_FLAGS would replace them).
prefix_map="-ffile-prefix-map=$scratch=."
CFLAGS=$prefix_map CXXFLAGS=$prefix_map \
    cmake -S "$tree" -B "$windows" --toolchain "$tree/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$windows" --target Kelvoru -j"$(nproc)"

echo "== the Debian packages $version"
bash "$tree/packaging/build_debian.sh" "$tree"

cd "$scratch"
# The same checks as the test suite's on its own build of the package.
bash "$tree/tests/install/lintian.sh" "$scratch"
mkdir -p binary
dpkg-deb -x kelvoru_"$version"_amd64.deb binary
bash "$tree/tests/install/hardening.sh" "$scratch/binary"
mkdir release
cp kelvoru_"$upstream".orig.tar.xz kelvoru_"$version".debian.tar.xz kelvoru_"$version".dsc \
    kelvoru_"$version"_*.deb kelvoru-dbgsym_"$version"_*.deb "$windows/Kelvoru.exe" release/
(cd release && sha256sum -- * >SHA256SUMS)

find "$out" -mindepth 1 -delete
mv release/* "$out"/
echo "== $out, from $(git -C "$ROOT" rev-parse --short HEAD), SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH:"
cat "$out/SHA256SUMS"
