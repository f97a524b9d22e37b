# Sourced by scripts/web and scripts/test: builds the program for the browser.
#
# build_web  installs Emscripten and fontTools (and what the browser tests use: the three
# engines, and playwright-core and puppeteer-core from the npm registry into build/node), then
# configures and builds build/web. The page is build/web/src/app/web/kansu.html, the site
# folder build/web/src/app/web/site.

# Debian's Emscripten; fontTools to cut the page font down; Node.js to run the core's tests;
# the browser tests' engines: Chromium, Firefox ESR, and WebKitGTK's MiniBrowser with its
# WebDriver, under a virtual X server; the zoom's test presses the browsers' keys through it
# (xdotool) and reads what the screen shows (ImageMagick's import).
KANSU_WEB_PACKAGES=(
  emscripten python3-fonttools librsvg2-bin nodejs chromium firefox-esr
  libwebkit2gtk-4.1-0 webkit2gtk-driver xvfb xauth xdotool imagemagick
)
# Chromium through Playwright; Firefox through Puppeteer over WebDriver BiDi (24.43.1 is the
# last major that runs on Debian's Node 20). Neither downloads a browser of its own. axe-core,
# the accessibility checker school reviewers run, is put into the page by the tests. ESLint, with
# its recommended rules and the browser's and Node's names of globals, checks the page's
# JavaScript and the tests' (eslint.config.js); 9 is the last major whose modules all run on
# Debian's Node 20.
KANSU_NODE_PACKAGES=(playwright-core@1.57.0 puppeteer-core@24.43.1 axe-core@4.11.4
  eslint@9.39.5 @eslint/js@9.39.5 globals@17.15.1)

build_web() {
  local root=$1
  ensure_packages "${KANSU_BUILD_PACKAGES[@]}" "${KANSU_WEB_PACKAGES[@]}"
  command -v npm >/dev/null || ensure_packages npm

  local modules="$root/build/node"
  local package missing=0
  for package in "${KANSU_NODE_PACKAGES[@]}"; do
    [ -d "$modules/node_modules/${package%@*}" ] || missing=1
  done
  if [ "$missing" = 1 ]; then
    mkdir -p "$modules"
    run_quietly "$modules/install.log" env PUPPETEER_SKIP_DOWNLOAD=1 \
      npm install --prefix "$modules" --no-audit --no-fund --no-save "${KANSU_NODE_PACKAGES[@]}"
  fi

  # Emscripten's linker needs the acorn module of Debian's node-acorn.
  export NODE_PATH=/usr/share/nodejs
  local build="$root/build/web"
  mkdir -p "$build"
  # Optimised for size: the page is downloaded by every pupil's device, and -Os takes a tenth
  # off the program (kansu.html stays under 800 KB) at no cost a lesson notices.
  run_quietly "$build/configure.log" \
    emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG" \
      -DSTB_INCLUDE_DIR=/usr/include/stb -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" \
      -DKANSU_BUILD_BENCHMARKS=OFF -DKANSU_BUILD_TESTS=ON \
      -DKANSU_NODE_MODULES="$modules/node_modules"
  run_quietly "$build/build.log" cmake --build "$build"
}
