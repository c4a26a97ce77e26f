#!/usr/bin/env bash
# Checks how many jobs `build` hands to CMake, with CMake and the count of cores stood in for.
set -uo pipefail
prepare=$(realpath "$(dirname "$0")/../../tools/scripts/prepare.sh")
cd "$(mktemp -d)" && mkdir -p build/release && touch build/release/build.ninja

# build_with [VARIABLE=VALUE] ARGUMENT...: what build asks of CMake, or "refused".
build_with() {
    (
        unset TUMBLETTA_JOBS
        source "$prepare"
        cmake() { [ "$1" != --build ] || echo "$*"; }
        nproc() { echo 7; }
        [ -z "$1" ] || export "${1?}"
        shift
        build "$@" 2>/dev/null || echo refused
    )
}

failures=0
while IFS='|' read -r setting arguments wanted; do
    # shellcheck disable=SC2086 # The arguments are words.
    answer=$(build_with "$setting" $arguments)
    if [ "$answer" != "$wanted" ]; then
        echo "$setting build $arguments: '$answer', not '$wanted'"
        failures=$((failures + 1))
    fi
done <<'CASES'
|release|--build --preset release --parallel 7
TUMBLETTA_JOBS=3|release tumbletta tumbletta-drive|--build --preset release --parallel 3 --target tumbletta tumbletta-drive
TUMBLETTA_JOBS=3|--jobs 2 release|--build --preset release --parallel 2
TUMBLETTA_JOBS=lots|release|refused
|--jobs 0 release|refused
|--jobs|refused
CASES
exit $((failures > 0))
