#!/usr/bin/env bash
# Builds the screen-library fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it for a bounded time, about 30 seconds
# (FUZZ_SECONDS). Exits non-zero when it finds a crash, a leak, an out-of-bounds
# access, a huge allocation or a display changed by a screen that was not shown.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-30}"
build=build/fuzz

cmake -S tests/fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  >/dev/null
cmake --build "$build" -j"$(nproc)"

corpus="$build/corpus"
mkdir -p "$corpus"
# Seeds: a one-screen library (screen "S", a window of 2 x 3 cells filled by
# one run), and the program's own library when a build has made one.
printf '\0\0\0\0\0\0\0\x01\0\x1a\0\0\0\0\0\0\0\0\0\0\0\x0e\0\x08\0\x02\x19S\0\0\0\0\0\0\0\x01\x01\x02\x03\x07\x05A\x1e\x1a' \
  >"$corpus/seed-one-screen"
for library in build/*/run/ARCUS.QSL; do
  if [ -f "$library" ]; then cp "$library" "$corpus/seed-arcus"; break; fi
done

"$build/screen_library_fuzzer" "$corpus" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
  -rss_limit_mb=2048 -malloc_limit_mb=64 -artifact_prefix="$build/" -print_final_stats=1 \
  2>"$build/fuzz.log" || { tail -n 60 "$build/fuzz.log"; exit 1; }
grep -E "^(#[0-9]+.*DONE|stat::number_of_executed_units)" "$build/fuzz.log" | tail -n 2
echo "Fuzzing the screen library for ${seconds} s found nothing."
