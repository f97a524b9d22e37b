# Sourced by scripts/web and scripts/test: builds the program for the browser.
#
# build_web  installs Emscripten (and what the browser tests use: Chromium, and playwright-core
# from the npm registry into build/node), then configures and builds build/web. The page is
# build/web/src/app/web/kansu.html, the site folder build/web/src/app/web/site.

# Debian's Emscripten, Node.js to run the core's tests, Chromium for the browser tests.
KANSU_WEB_PACKAGES=(emscripten nodejs chromium)
KANSU_PLAYWRIGHT=playwright-core@1.57.0

build_web() {
  local root=$1
  ensure_packages "${KANSU_BUILD_PACKAGES[@]}" "${KANSU_WEB_PACKAGES[@]}"
  command -v npm >/dev/null || ensure_packages npm

  local modules="$root/build/node"
  if [ ! -d "$modules/node_modules/playwright-core" ]; then
    mkdir -p "$modules"
    run_quietly "$modules/install.log" \
      npm install --prefix "$modules" --no-audit --no-fund --no-save "$KANSU_PLAYWRIGHT"
  fi

  # Emscripten's linker needs the acorn module of Debian's node-acorn.
  export NODE_PATH=/usr/share/nodejs
  local build="$root/build/web"
  mkdir -p "$build"
  run_quietly "$build/configure.log" \
    emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DSTB_INCLUDE_DIR=/usr/include/stb -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" \
      -DKANSU_BUILD_BENCHMARKS=OFF -DKANSU_BUILD_TESTS=ON \
      -DKANSU_NODE_MODULES="$modules/node_modules"
  run_quietly "$build/build.log" cmake --build "$build"
}
