#!/usr/bin/env bash
# Builds the run directory's display setting again and again, with the user's
# and the shipped file changing in between: the build refreshes the file it put
# there, and never overwrites one the user changed.
#   build_twice.sh SOURCE_DIR [CMAKE]
set -euo pipefail
source_dir=$1
cmake=${2:-cmake}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
shipped=$scratch/data/KSCRSET.CHR
placed=$scratch/build/run/KSCRSET.CHR
mkdir -p "$scratch/data"

build() {
  "$cmake" --build "$scratch/build" >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log"; exit 1; }
}
expect() {  # expect WHAT CONTENT
  local shown
  shown=$(cat "$placed")
  if [ "$shown" != "$2" ]; then
    echo "FAIL: $1: the run directory holds '$shown', expected '$2'" >&2
    cat "$scratch/build.log" >&2
    exit 1
  fi
  echo "ok: $1"
}

printf '9\n' >"$shipped"
"$cmake" -S "$source_dir/tests/install/run_setting" -B "$scratch/build" \
  -DARCWINDER_SOURCE_DIR="$source_dir" -DSHIPPED="$shipped" >"$scratch/build.log" 2>&1 \
  || { cat "$scratch/build.log"; exit 1; }
build
expect "the first build puts the shipped file" 9

printf '2\n' >"$placed"
build
expect "a build keeps the user's change" 2
build
expect "so does the build after it" 2

printf '12\n' >"$shipped"
build
expect "a new shipped file does not replace the user's change" 2

rm "$placed"
build
expect "a removed file comes back as shipped" 12

printf '9\n' >"$shipped"
build
expect "an unchanged file follows the shipped one" 9
