#!/usr/bin/env bash
# Builds and runs every benchmark, each in a process of its own so that peak memory means something.
# SDL_RENDER_DRIVER=software measures the software renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$0" "$@"; fi
source tools/scripts/prepare.sh
build release tumbletta-bench

for name in $(build/release/tumbletta-bench --benchmark_list_tests); do
    build/release/tumbletta-bench --benchmark_filter="^${name%%/*}" 2>/dev/null | tail -n 1
done
bench/program.sh
