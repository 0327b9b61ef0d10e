#!/usr/bin/env bash
# Runs quindora-bench on a real X server: starts Xvfb on a free display, preloads the
# counter of X round trips, and passes its arguments on (see the README's Benchmarks).
#   bench/run-x.sh [build directory] [quindora-bench options]
set -euo pipefail
build=build
if (($# > 0)) && [[ -d $1 ]]; then
    build=$1
    shift
fi
bench="$build/bench/quindora-bench"
counter="$build/bench/libquindora-round-trips.so"

display=99
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 2048x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT
for _ in $(seq 100); do
    [[ -e /tmp/.X11-unix/X$display ]] && break
    sleep 0.05
done

preload=()
[[ -e $counter ]] && preload=(env "LD_PRELOAD=$(realpath "$counter")")
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "${preload[@]}" "$bench" "$@"
