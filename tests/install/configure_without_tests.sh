#!/bin/sh
# A packager's configure: without the tests (and without GoogleTest), then nothing of
# the tests is built.
set -eu
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if ! cmake -S "$src" -B "$tmp" -G Ninja -DSUITE_TESTS=OFF -DSUITE_BENCH=OFF > "$tmp/configure.log" 2>&1; then
  cat "$tmp/configure.log"
  echo "the configure without tests failed" >&2
  exit 1
fi
if ninja -C "$tmp" -t targets all | grep -q 'test_\|rt_testing'; then
  echo "a configure without tests still builds tests" >&2
  exit 1
fi
ninja -C "$tmp" -t targets all | grep -q '^vizat7:' || { echo "no vizat7 to build" >&2; exit 1; }
