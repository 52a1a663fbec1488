#!/usr/bin/env bash
# Builds the Debian package from a configured and built build directory and
# checks it: every file lies below the package's prefix /usr, and lintian (when
# installed) reports no error. Skipped where dpkg-deb is missing.
#   scripts/deb-check.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: deb-check.sh BUILD_DIR}
for tool in dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "package check skipped: $tool is not installed"
    exit 0
  fi
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
package=$(ls "$out"/*.deb)

outside=$(dpkg-deb -c "$package" | awk '{print $6}' | grep -v -e '^\./usr/' -e '^\./$' || true)
if [ -n "$outside" ]; then
  echo "FAIL: the package holds files outside /usr:" >&2
  echo "$outside" >&2
  exit 1
fi
for file in ./usr/bin/arcwinder ./usr/share/arcwinder/KSCRSET.CHR ./usr/share/arcwinder/ARCUS.QSL \
  ./usr/share/arcwinder/LC.LIB ./usr/share/arcwinder/KWIRE.LIB ./usr/share/man/man1/arcwinder.1.gz \
  ./usr/share/doc/arcwinder/copyright ./usr/share/doc/arcwinder/README.md; do
  dpkg-deb -c "$package" | awk '{print $6}' | grep -qx -- "$file" \
    || { echo "FAIL: the package lacks $file" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$package" Depends)
# Computed from the binary by dpkg-shlibdeps: at least the C library, with a version.
case "$depends" in
  *"libc6 (>="*) ;;
  *) echo "FAIL: the dependencies were not computed from the binary: '$depends'" >&2; exit 1 ;;
esac

if command -v lintian >/dev/null; then
  # Exits non-zero on any error; warnings and notes are shown.
  status=0
  lintian --fail-on error "$package" >"$out/lintian.log" 2>&1 || status=$?
  grep -v 'running with root privileges' "$out/lintian.log" || true
  if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian reports errors" >&2
    exit 1
  fi
fi
echo "package check passed: $(basename "$package") ($depends)"
