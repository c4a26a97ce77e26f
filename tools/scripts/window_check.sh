#!/usr/bin/env bash
# Starts the game in a real window on the current display, clicks in it, and ends it with SIGTERM.
set -euo pipefail
game=${1:-build/release/tumbletta}
data=$(mktemp -d)
"$game" --data-dir "$data" 2>"$data/log" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    cat "$data/log"
    echo "$1"
    exit 1
}

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tumbletta$') || fail "The window did not open."
sleep 4
xdotool mousemove --window "$window" 270 480 click 1
sleep 1
kill -TERM $pid
wait $pid || fail "The game did not end cleanly."
if grep '^\[error\]' "$data/log" | grep -qv 'DEBUG MODE IS SET TO'; then fail "The game logged an error."; fi
[ -s "$data/heolcr.srm" ] || fail "The game left no save."
echo "The window opened, ran and closed."
