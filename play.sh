#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the game: ./play.sh --help
set -euo pipefail
cd "$(dirname "$0")"

# The game's options, answered before anything is installed or built. tests/tools/play_help_test.sh holds this to
# what the game itself prints.
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
    cat <<'OPTIONS'
Tumbletta: steer the claw, grab eggs, collect the toys.
Usage: ./play.sh [OPTIONS]

Options:
  -h,--help                   Print this help message and exit
  --data-dir TEXT             Where the save and the preferences are kept
  --settings TEXT             A JSON file that overrides single settings
  --seed UINT                 Makes the game's chance repeatable
  --language TEXT             The device's language, such as English or Thai
  --size TEXT=540x960         The screen in pixels

OPTIONS
    exit 0
fi

source tools/scripts/prepare.sh
install_missing_packages
build release tumbletta tumbletta-drive

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-}" ]; then
    echo "There is no display, so the game plays its first minute by itself instead."
    exec python3 tools/scripts/first_minute.py build/release/tumbletta-drive build/first-minute
fi
exec build/release/tumbletta "$@"
