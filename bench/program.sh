#!/usr/bin/env bash
# Measures the real program: the time to its first picture, and the processor time it uses while minimised.
set -euo pipefail
data=$(mktemp -d)
mkfifo "$data/log"
began=$(date +%s%N)
build/release/tumbletta --data-dir "$data" 2>"$data/log" &
pid=$!
trap 'kill $pid; wait $pid; rm -rf "$data"' EXIT

exec 3<"$data/log"
while read -r line <&3 && [[ $line != *"first picture"* ]]; do :; done
echo "FirstPicture $((($(date +%s%N) - began) / 1000000)) ms"

sleep 3
xdotool windowunmap "$(xdotool search --name '^Tumbletta$' | tail -n 1)"
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 10
echo "Minimised $((($(ticks) - before) * 1000 / $(getconf CLK_TCK))) ms of processor time in 10 s"
