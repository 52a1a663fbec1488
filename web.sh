#!/usr/bin/env bash
# Builds Arcwinder as a web page into build/web/ (index.html, embed.html,
# page.js, arcwinder.js and arcwinder.wasm with the data files inside), and
# with --serve serves it on http://127.0.0.1:8080/ afterwards. Installs the
# Debian packages it needs when run as root, otherwise prints the one
# `sudo apt-get install ...` line to run first.
set -euo pipefail
cd "$(dirname "$0")"
serve=no
for argument in "$@"; do
  case "$argument" in
    --serve) serve=yes ;;
    *) echo "usage: ./web.sh [--serve]" >&2; exit 2 ;;
  esac
done
scripts/need-packages.sh g++ make cmake libncurses-dev libpng-dev emscripten binaryen python3

# The data files come from the build-time tools, which run natively: from the
# program's own build, or from the native build named by ARCWINDER_NATIVE_BUILD
# (the test command passes its own).
native="${ARCWINDER_NATIVE_BUILD:-build/app}"
if [ "$native" = build/app ]; then
  cmake -S . -B build/app -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARCWINDER_TESTS=OFF >/dev/null
fi
cmake --build "$native" -j"$(nproc)" --target screen_library reference_tables

# Debian's emscripten finds Debian's JavaScript packages (acorn) only here.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build/web-cmake -DCMAKE_BUILD_TYPE=Release -DARCWINDER_TESTS=OFF \
  -DARCWINDER_DATA_DIR="$PWD/$native/run" -DARCWINDER_WEB_DIR="$PWD/build/web" >/dev/null
cmake --build build/web-cmake -j"$(nproc)"

for file in build/web/*; do
  printf '%-28s %8d bytes, %7d gzipped\n' "$file" "$(stat -c %s "$file")" "$(gzip -9c "$file" | wc -c)"
done
if [ "$serve" = yes ]; then
  echo "Serving Arcwinder on http://127.0.0.1:8080/ (Ctrl+C ends)"
  exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build/web
fi
