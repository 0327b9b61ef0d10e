#!/usr/bin/env bash
# Runs a command on an X display of its own (Xvfb) with a session bus and an accessibility
# bus, as on a desktop where a screen reader is running:   session.sh <command> [args...]
set -euo pipefail

# Xvfb picks a free display and names it once it takes connections. Servers of other tests
# may come and go meanwhile; one that lost its socket to a neighbour's ending is started again.
xvfb=
trap '[[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null || true' EXIT
for attempt in 1 2 3; do
    exec 3< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
    xvfb=$!
    display=
    read -r display <&3 || true
    [[ -n $display && -S /tmp/.X11-unix/X$display ]] && break
    kill "$xvfb" 2>/dev/null || true
    xvfb=
done
[[ -n $xvfb ]] || { echo "$0: no X display could be started" >&2; exit 1; }
export DISPLAY=:$display

# Qt speaks to the accessibility bus whether or not a reader has said it is listening.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
# The accessibility bus is up before the program asks for it: Qt's bridge looks only once.
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
        sleep 0.05
    done
    "$@"' _ "$@" 2> >(grep -v "Failed to set fd limit" >&2)
