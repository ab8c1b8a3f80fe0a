# Debian packages the project needs, and installing the ones that are missing.
# Sourced by play.sh and test.sh.

# The game itself, to build and to run (its texts are drawn in these fonts).
BUILD_PACKAGES=(
  g++ cmake make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfontconfig-dev libx11-dev
  fonts-dejavu-core fonts-liberation2 fonts-comic-neue
)
# The tests; with them the picture generator (FreeType, libjpeg, libpng), and the
# Debian package with the validators distributions check it with.
TEST_PACKAGES=(
  libgtest-dev googletest
  libfreetype-dev libjpeg62-turbo-dev libpng-dev
  dpkg-dev file desktop-file-utils appstream lintian
  binutils-mingw-w64-x86-64
  xvfb xdotool imagemagick openbox i3-wm x11-utils
  # The Windows executable, cross-built and tested under Wine.
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 fonts-wine python3-pefile
)
# The desktop benchmark (bench/run.sh): its private X server and the X extensions its
# probes watch and click through.
BENCH_PACKAGES=(
  xvfb libx11-dev libxdamage-dev libxtst-dev
)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
  local build_dir=$1; shift
  cmake -S "$ROOT" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$build_dir" -j"$(nproc)"
}
