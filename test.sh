#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest: try -R Tween.
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/setup.sh
install_packages build test
build release
ctest --preset release --parallel "$(nproc)" "$@"
