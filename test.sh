#!/usr/bin/env bash
# Checks the sources' formatting and their includes against the layer table,
# then builds Arcwinder and runs every test: the normal build (with the
# installed program and its Debian package), the sanitizer build
# (AddressSanitizer + UndefinedBehaviorSanitizer), a bounded fuzzing run and
# the web page in headless Chromium. Exits non-zero on any failure.
#
#   ./test.sh --quick   the developer's loop: the normal build and its tests
#                       alone, without the real-terminal tests through tmux and
#                       xterm and the installed program's (ctest labels
#                       real_terminal and install)
#
# In CI (CI=true, as .ci/run sets it) both builds also warn about shadowed
# names and stop at any warning (ARCWINDER_STRICT); ARCWINDER_STRICT=ON asks
# for that here too. ./run.sh never builds that way, so a newer compiler's
# new warning does not keep anyone from running the program.
set -euo pipefail
cd "$(dirname "$0")"
quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *)
    echo "usage: ./test.sh [--quick]" >&2
    exit 2
    ;;
esac
jobs="$(nproc)"
# Many tests spend their time waiting on a terminal (tmux, xterm, a
# pseudo-terminal), so three times as many run at once as there are cores (on
# two cores, twice as many left a third of the time idle).
test_jobs="$((jobs * 3))"
# Line tables are all the tests and the sanitizers' reports need of debug
# information, and they build a quarter faster than full debug information.
line_tables="-g1"
if [ "${CI:-}" = true ]; then strict=ON; else strict=OFF; fi
strict="${ARCWINDER_STRICT:-$strict}"

build_and_test_normal() {
  cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARCWINDER_STRICT="$strict" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 $line_tables -DNDEBUG" >/dev/null
  cmake --build build/test -j"$jobs"
  ctest --test-dir build/test --output-on-failure -j"$test_jobs" "$@"
}

if $quick; then
  scripts/need-packages.sh g++ make cmake libncurses-dev libpng-dev libgtest-dev libsixel-dev \
    pkg-config
  build_and_test_normal --label-exclude "^(real_terminal|install)$"
  echo "Quick tests passed."
  exit 0
fi

scripts/need-packages.sh g++ make cmake libncurses-dev libpng-dev \
  libgtest-dev tmux clang libclang-rt-14-dev locales emscripten binaryen chromium nodejs \
  clang-format xvfb xterm mlterm kitty fonts-dejavu-core xdotool xfonts-base x11-apps x11-utils imagemagick \
  libgl1-mesa-dri libsixel-dev pkg-config \
  groff-base dpkg-dev

# The formatting, checked on as many files at once as there are cores.
find src tools tests -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -P"$jobs" -n 40 clang-format --dry-run -Werror
scripts/check-includes.sh

build_and_test_normal
scripts/deb-check.sh build/test

# The sanitizer build, optimised for debugging (-Og): the sanitizers check the
# same code, and its tests run twice as fast as unoptimised (the random-key
# soak four times), which more than pays for the longer compile. The
# benchmarks and the developers' viewers, which no test runs, are left out of
# it. The real-terminal tests (label real_terminal: the program through tmux
# and in xterm, mlterm and kitty) run in the normal build alone: what they add
# is the real terminals' replies and what the terminals show, while every part
# of the program they drive runs under the sanitizers in the other tests here
# (the probe, the presenters and the back end on pseudo-terminals and scripted
# replies) and in the fuzzing run (the terminals' replies).
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DARCWINDER_SANITIZE=ON -DARCWINDER_STRICT="$strict" \
  -DARCWINDER_DEVELOPER_TOOLS=OFF -DCMAKE_CXX_FLAGS_DEBUG="-Og $line_tables" >/dev/null
cmake --build build/sanitize -j"$jobs"
ctest --test-dir build/sanitize --output-on-failure -j"$test_jobs" --label-exclude "^real_terminal$"

if [ -x scripts/fuzz.sh ]; then scripts/fuzz.sh; fi
scripts/web-test.sh build/test
echo "All tests passed."
