# Sourced by scripts/run and scripts/test: installs the Debian packages the project needs.
#
# ensure_packages PKG...  installs, with apt-get, those of PKG that are not installed yet
# (through sudo when not root) and does nothing at all when every one is present. A failed
# install stops the script with a message that names the packages it could not install.

kansu_log() { printf 'kansu: %s\n' "$*" >&2; }
kansu_die() { kansu_log "$*"; exit 1; }

# Everything the program needs to build and run; qt6-translations-l10n holds Qt's own words
# (its dialogs' buttons, the text boxes' edit menu) in Japanese; Qt Multimedia (its headers,
# and the library with its sound back ends) plays the graph heard.
KANSU_BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n qt6-multimedia-dev libqt6multimedia6
  libfontconfig-dev libstb-dev
  fonts-ipafont-gothic
)
# What the tests and benchmarks need beyond that; `locales` holds the sources of the
# decimal-comma locale that the tests compile for themselves, and one test starts the window on
# a virtual X server and clicks it with the X pointer; zlib reads back the PNG the program
# writes, and poppler-utils reads the printed worksheet (pdftotext, pdftoppm); one test works the
# window through AT-SPI as a screen reader does, in a D-Bus session of its own.
KANSU_TEST_PACKAGES=(libgtest-dev libbenchmark-dev desktop-file-utils locales xvfb xauth xdotool
  zlib1g-dev poppler-utils dbus at-spi2-core python3-pyatspi)
# scripts/fuzz (run by scripts/test): Debian's clang and its runtimes, libFuzzer among them.
KANSU_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# What bench/run and bench/profile need beyond both: a virtual X server to time the start-up
# to a really shown window, and perf for the profiles.
KANSU_BENCH_PACKAGES=(xvfb linux-perf)
# scripts/screenshot: an X server without a screen, a pointer to drive the window, a capture.
KANSU_SCREENSHOT_PACKAGES=(xvfb xauth xdotool imagemagick)
# scripts/package: dpkg-shlibdeps for the .deb's library dependencies, the menu entry's check.
KANSU_PACKAGE_PACKAGES=(dpkg-dev desktop-file-utils)
# scripts/package --try-install: an X server without a screen and a pointer to click 終了.
KANSU_TRY_INSTALL_PACKAGES=(xvfb xauth xdotool)

package_installed() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    package_installed "$pkg" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || kansu_die "need root or sudo to install: ${missing[*]}"
    sudo=(sudo)
  fi
  kansu_log "installing ${missing[*]}"
  local log
  log=$(mktemp)
  # Another apt-get (an unattended upgrade, or a second build on the machine) may hold the lock;
  # wait for it rather than fail.
  local wait=(-o DPkg::Lock::Timeout=600)
  if ! "${sudo[@]}" apt-get "${wait[@]}" update -q >"$log" 2>&1; then
    cat "$log" >&2
    kansu_die "apt-get update failed; could not install: ${missing[*]}"
  fi
  if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get "${wait[@]}" install -y -q --no-install-recommends "${missing[@]}" >"$log" 2>&1; then
    cat "$log" >&2
    kansu_die "apt-get install failed for: ${missing[*]}"
  fi
  rm -f "$log"
  for pkg in "${missing[@]}"; do
    package_installed "$pkg" || kansu_die "package $pkg is still not installed"
  done
}

# run_quietly LOG CMD...  runs CMD with its output in LOG; shows the output only on failure.
run_quietly() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    cat "$log" >&2
    kansu_die "failed: $* (output above, kept in $log)"
  fi
}
