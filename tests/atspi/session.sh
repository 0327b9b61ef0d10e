#!/usr/bin/env bash
# Runs a command on an X display of its own (Xvfb) with a session bus and an accessibility
# bus, as on a desktop where a screen reader is running:   session.sh <command> [args...]
set -euo pipefail

exec 3< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
read -r display <&3
export DISPLAY=:$display

# Qt speaks to the accessibility bus whether or not a reader has said it is listening.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    "$@"' _ "$@" 2> >(grep -v "Failed to set fd limit" >&2)
