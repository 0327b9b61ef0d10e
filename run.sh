#!/usr/bin/env bash
# Sets up what Quindora needs on Debian, builds it, then plays or tests:
#   ./run.sh play    build and start the game
#   ./run.sh test    build and run every test
set -euo pipefail
cd "$(dirname "$0")"

# What builds and plays the game, and what only the tests use: X servers, a window manager,
# the accessibility buses and a screen reader's library, and the checkers of the package.
packages=(cmake g++ make qt6-base-dev libgl-dev libgif-dev libbenchmark-dev libxcb1-dev pkg-config
          fonts-comic-neue fonts-liberation2)
test_packages=(xvfb openbox dbus at-spi2-core python3-pyatspi
               desktop-file-utils appstream lintian dpkg-dev)

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    ((${#missing[@]} == 0)) && return
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build --parallel "$(nproc)"
}

case "${1:-}" in
play)
    install_missing "${packages[@]}"
    build
    exec build/src/quindora
    ;;
test)
    install_missing "${packages[@]}" "${test_packages[@]}"
    build
    cd build
    exec ctest --output-on-failure --parallel "$(nproc)"
    ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
