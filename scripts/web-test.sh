#!/usr/bin/env bash
# Builds the web page and checks it in headless Chromium against the snapshot
# tool of a native test build (BUILD, build/test unless given): the same keys
# must give the same pixels. Exits non-zero on any difference.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/test}"
ARCWINDER_NATIVE_BUILD="$build" ./web.sh
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/web_page_test.mjs build/web "$build/tools/snapshot" "$build/run" "$build/web-test"
