#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Arguments go to the game: ./play.sh --help
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/prepare.sh

install_missing_packages
build release tumbletta
exec build/release/tumbletta "$@"
