#!/usr/bin/env bash
# Installs what is missing, builds, and runs all tests. Arguments go to ctest: ./test.sh -R Egg
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/prepare.sh

install_missing_packages
build release
ctest --test-dir build/release --parallel "$(job_count)" --output-on-failure --no-tests=error "$@"
