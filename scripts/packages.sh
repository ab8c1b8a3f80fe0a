# Debian packages the project needs, and installing the ones that are missing.
# Sourced by build_game.sh (and through it play.sh), build_site.sh, test.sh and release.sh.

# The game itself, to build and to run (its texts are drawn in these fonts).
BUILD_PACKAGES=(
  g++ cmake make pkgconf
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfontconfig-dev libx11-dev libxext-dev libxrandr-dev
  fonts-dejavu-core fonts-liberation2 fonts-comic-neue
)
# The tests; with them the picture generator (FreeType, libjpeg, libpng), and the
# Debian package with the validators distributions check it with.
TEST_PACKAGES=(
  libgtest-dev googletest
  libfreetype-dev libjpeg62-turbo-dev libpng-dev
  dpkg-dev debhelper build-essential file desktop-file-utils appstream lintian man-db devscripts
  binutils-mingw-w64-x86-64
  xvfb xdotool imagemagick openbox i3-wm x11-utils
  # The desktop's scale and monitors set up under Xvfb: xrdb, xrandr, an XSETTINGS manager;
  # the X server's damage reports, to watch what the window puts on screen.
  x11-xserver-utils xsettingsd libxdamage-dev
  # Real desktops: GNOME's mutter (its own X11 manager, and a Wayland compositor with
  # XWayland), KDE's kwin_wayland, and Xfce's xfwm4 with its settings daemon (xfsettingsd,
  # set through xfconf), with a session bus.
  mutter kwin-wayland xwayland dbus-daemon xfwm4 xfce4-settings xfconf
  # The Windows executable, cross-built and tested under Wine.
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine wine64 fonts-wine python3-pefile
)
# The web site (scripts/build_site.sh): WebAssembly with clang, wasi-libc and libc++ for
# wasm32, archived by LLVM's ar and ranlib (llvm-14: GNU ar cannot index WebAssembly
# objects, and clang-14 only recommends it), the module optimised by binaryen's
# wasm-opt; the fonts subset with fonttools (WOFF2 with brotli); the page's script
# modules bundled and minified with esbuild.
WEB_PACKAGES=(
  cmake make
  clang-14 lld-14 llvm-14 binaryen wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32
  esbuild
  python3 python3-fonttools python3-brotli fonts-dejavu-core fonts-liberation2 fonts-comic-neue
)
# Its tests and figures drive Debian's Chromium and Firefox ESR with puppeteer-core, an
# npm package (tests/web/package-lock.json). Node.js from elsewhere (NodeSource's nodejs)
# brings its own npm and conflicts with Debian's.
WEB_TEST_PACKAGES=(chromium firefox-esr nodejs imagemagick)
command -v npm >/dev/null || WEB_TEST_PACKAGES+=(npm)

# The web benchmark (bench/web/run.sh) beside them: the module's sections read by wabt's
# wasm-objdump (bench/web/module_profile.py).
WEB_BENCH_PACKAGES=(wabt)

# The release (scripts/release.sh): made in a throwaway chroot (mmdebstrap), so that
# this machine needs nothing more.
RELEASE_PACKAGES=(git mmdebstrap)
# Kelvoru.exe's build in that chroot, once the Debian packages are built: the release's
# build dependencies, not the .deb's, so that no distribution's build needs MinGW. The
# build machine's compiler and SDL_image decode the pictures the executable embeds.
RELEASE_WINDOWS_PACKAGES=(
  cmake make g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev g++ pkgconf libsdl2-image-dev
)
# The release's checks in that chroot, last: lintian, and hardening-check (devscripts).
RELEASE_CHECK_PACKAGES=(lintian devscripts)
# The tests of the release (tests/install): its chroot, autopkgtest's in another, and
# locale sources, to build a locale that sorts names otherwise than C.
RELEASE_TEST_PACKAGES=("${RELEASE_PACKAGES[@]}" autopkgtest locales)
# The desktop benchmark (bench/run.sh): its private X server and the X extensions its
# probes watch and click through.
BENCH_PACKAGES=(
  xvfb libx11-dev libxdamage-dev libxtst-dev
)

# apt_get ARGS...: apt-get as root, waiting up to ten minutes for another apt
# (unattended-upgrades, a software centre) to let go of its locks rather than failing
# at once. DPkg::Lock::Timeout makes it wait for dpkg's lock; `apt-get update` takes
# the package lists' lock without waiting, so a refusal for a lock is tried again.
apt_get() {
  local sudo="" errors status said="" deadline=$((SECONDS + 600))
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Installing Debian packages needs root, and sudo is not installed." >&2
      echo "Run this command again as root, or install sudo (as root: apt-get install sudo," >&2
      echo "then adduser $(id -un) sudo, and log in again)." >&2
      exit 1
    fi
    sudo="sudo"
  fi
  errors=$(mktemp)
  while :; do
    status=0
    $sudo env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout=600 "$@" 2>"$errors" || status=$?
    if [ "$status" -ne 0 ] && grep -q '^E: Could not get lock' "$errors" && [ "$SECONDS" -lt "$deadline" ]; then
      [ -n "$said" ] || echo "apt-get $1: waiting for another apt to finish" >&2
      said=yes
      sleep 5
      continue
    fi
    cat "$errors" >&2
    rm -f "$errors"
    return "$status"
  done
}

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_build BUILD_DIR [CMAKE_ARGS...]: the tree configured in BUILD_DIR, with
# debug information and optimisation unless the arguments choose another build type.
configure_build() {
  local build_dir=$1; shift
  cmake -S "$ROOT" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# configure_and_build BUILD_DIR [CMAKE_ARGS...]: configured, then every target built.
configure_and_build() {
  configure_build "$@"
  cmake --build "$1" -j"$(nproc)"
}

# build_side_by_side BUILD_DIR...: every target of each configured tree, the trees side
# by side under one make job server, so that one tree's links and generated files
# overlap another's compiles and no more jobs run than the machine has cores.
build_side_by_side() {
  local dir i=0 makefile="" names=""
  for dir in "$@"; do
    dir=$(printf '%q' "$dir")
    makefile+="tree$i:"$'\n\t'"+cmake --build ${dir//\$/\$\$}"$'\n'
    names+=" tree$i"
    i=$((i + 1))
  done
  make --no-print-directory -j"$(nproc)" -f - all <<<"all:$names"$'\n'"$makefile"
}

# start_suite NAME BUILD_DIR [CTEST_ARGS...]: the build's tests (those the arguments
# choose) run by ctest in the background, side by side with the other suites started;
# await_suites waits for them all, prints each suite's output whole as it ends, and
# fails if any test failed. Each suite's tests share the cores by the processors each
# needs; the builds hold tests of the same names, which one ctest run cannot keep apart.
declare -A SUITE_NAME=() SUITE_LOG=()
start_suite() {
  local name=$1 dir=$2 log; shift 2
  log=$(mktemp)
  # --timeout is a backstop only: every test sets its own.
  # With SIGTERM as it should be, whatever the caller ignores: stop_suites ends it so.
  env --default-signal=TERM \
    ctest --test-dir "$dir" --output-on-failure --timeout 300 -j"$(nproc)" "$@" >"$log" 2>&1 &
  SUITE_NAME[$!]=$name
  SUITE_LOG[$!]=$log
}
await_suites() {
  local status=0 pid
  while [ ${#SUITE_NAME[@]} -gt 0 ]; do
    # Wakes when a suite ends. Suites that ended while another's output was printed are
    # no longer "next" to wait -n, which then fails at once; each is found below.
    wait -n "${!SUITE_NAME[@]}" 2>/dev/null || true
    for pid in "${!SUITE_NAME[@]}"; do
      ! kill -0 "$pid" 2>/dev/null || continue
      wait "$pid" || status=1
      echo "== ${SUITE_NAME[$pid]}"
      cat "${SUITE_LOG[$pid]}"
      rm -f "${SUITE_LOG[$pid]}"
      unset "SUITE_NAME[$pid]" "SUITE_LOG[$pid]"
    done
  done
  return $status
}
# stop_suites: the suites still running end, and their logs go (for an early exit's trap;
# after await_suites there are none left, and it does nothing).
stop_suites() {
  local pid
  for pid in "${!SUITE_NAME[@]}"; do
    kill "$pid" 2>/dev/null || true
    rm -f "${SUITE_LOG[$pid]}"
  done
}
