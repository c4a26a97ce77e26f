#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the game: ./play.sh --help
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/prepare.sh

install_missing_packages
build release tumbletta tumbletta-drive

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-}" ] && [ "${1:-}" != --help ]; then
    echo "There is no display, so the game plays its first minute by itself instead."
    exec python3 tools/scripts/first_minute.py build/release/tumbletta-drive build/first-minute
fi
exec build/release/tumbletta "$@"
