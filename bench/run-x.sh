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
command -v Xvfb >/dev/null || { echo "$0: needs Xvfb (Debian: xvfb)" >&2; exit 1; }
bench="$build/bench/quindora-bench"
counter="$build/bench/libquindora-round-trips.so"

# Xvfb picks a free display itself and writes its number once it takes connections.
numberFile=$(mktemp)
Xvfb -displayfd 3 -screen 0 2048x1024x24 -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
server=$!
trap 'kill $server; rm -f "$numberFile"' EXIT
for _ in $(seq 200); do
    [[ -s $numberFile ]] && break
    sleep 0.05
done
display=$(<"$numberFile")
[[ -n $display ]] || { echo "$0: Xvfb did not start" >&2; exit 1; }

preload=()
[[ -e $counter ]] && preload=(env "LD_PRELOAD=$(realpath "$counter")")
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "${preload[@]}" "$bench" "$@"
