#!/usr/bin/env bash
# Checks that ./play.sh --help prints the options that the game prints, without installing or building anything.
# Usage: play_help_test.sh PATH_TO_THE_GAME
set -uo pipefail
game=$1
play=$(realpath "$(dirname "$0")/../../play.sh")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$play" "$scratch/play.sh"
mkdir -p "$scratch/tools/scripts"
# Installing or building leaves a mark instead.
cat >"$scratch/tools/scripts/prepare.sh" <<'STAND_IN'
install_missing_packages() { echo installed >>marks; }
build() { echo built >>marks; }
STAND_IN

wanted=$("$game" --help | sed 's/^Usage: .* \[OPTIONS\]$/Usage: .\/play.sh [OPTIONS]/')
failures=0
for flag in --help -h; do
    answer=$(DISPLAY='' WAYLAND_DISPLAY='' SDL_VIDEODRIVER='' bash "$scratch/play.sh" "$flag" 2>&1)
    if [ "$answer" != "$wanted" ]; then
        echo "./play.sh $flag prints what the game does not:"
        diff <(echo "$wanted") <(echo "$answer")
        failures=$((failures + 1))
    fi
    if [ -e "$scratch/marks" ]; then
        echo "./play.sh $flag did this first: $(tr '\n' ' ' <"$scratch/marks")"
        rm "$scratch/marks"
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
