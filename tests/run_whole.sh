#!/usr/bin/env bash
# Runs every test program of a build whole, each once in its own process, in parallel:
# what CTest (one test a process) cannot see, a test that fails only after another one
# in the same process. The programs on a real display run under xvfb-run, as CTest
# runs them. Usage: tests/run_whole.sh <build dir> [jobs]
set -uo pipefail
build=$1
jobs=${2:-$(nproc)}
cd "$build/tests"
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
programs=()
for p in test_* *_xvfb_*; do
  [ -f "$p" ] && [ -x "$p" ] && programs+=("$p")
done
have_xvfb=1
command -v xvfb-run > /dev/null || have_xvfb=0
run() {
  local p=$1
  case $p in
    *_xvfb_*)
      if [ "$have_xvfb" = 0 ]; then echo "$p: skipped (xvfb-run is not installed)"; return 0; fi
      RT_REAL_DISPLAY=1 timeout 600 xvfb-run -a -s "-screen 0 1280x1024x24" "./$p" > "$log/$p" 2>&1 ;;
    *) QT_QPA_PLATFORM=offscreen timeout 600 "./$p" > "$log/$p" 2>&1 ;;
  esac
  local rc=$?
  if [ $rc -ne 0 ]; then
    echo "$p: FAILED run whole (exit $rc)"
    grep -E '^\[  FAILED  \] [A-Za-z]|Failure' "$log/$p" | head -20
    return 1
  fi
  echo "$p: passed run whole"
}
export -f run
export log have_xvfb
printf '%s\n' "${programs[@]}" | xargs -P "$jobs" -I{} bash -c 'run {}'
