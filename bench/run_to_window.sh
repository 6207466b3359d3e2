#!/usr/bin/env bash
# Times ./run to the first window of vizat7 on Xvfb, on a tree that is already built,
# and beside it vizat7 alone and a bare Qt window (build/bench/bare_window, built with
# the same flags). Usage: bench/run_to_window.sh [runs]   (5 by default; the first,
# untimed, builds)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${RUN_TO_WINDOW_DISPLAY:-}" ]; then
  exec env RUN_TO_WINDOW_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
runs=${1:-5}
# A lock folder of its own: a copy of vizat7 running elsewhere does not count
RT_LOCK_DIR=$(mktemp -d)
export RT_LOCK_DIR
trap 'rm -rf "$RT_LOCK_DIR"' EXIT

# Milliseconds from the start of a command until a window of the class maps.
once() {
  local class=$1 start pid
  shift
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --classname "$class" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$* ended without a window" >&2
      exit 1
    fi
    sleep 0.01
  done
  echo $((($(date +%s%N) - start) / 1000000))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# The median of runs of a command, each printed; kept in $median.
median_of() {
  local label=$1 class=$2 t times=()
  shift 2
  for _ in $(seq "$runs"); do
    t=$(once "$class" "$@")
    times+=("$t")
    echo "$label: $t ms"
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
  echo "$label, median: $median ms"
}

once vizat7 ./run >/dev/null
median_of "./run to the first window" vizat7 ./run
# The program alone, for what ./run adds to it on this machine now
median_of "vizat7 alone" vizat7 env -C build/suite ./vizat7
alone=$median
ninja -C build bare_window >/dev/null
median_of "bare Qt window" bare_window build/bench/bare_window
echo "vizat7 alone / bare Qt window: $(awk -v a="$alone" -v b="$median" 'BEGIN { printf "%.2f", a / b }')"
