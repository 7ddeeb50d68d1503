#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)
(
    cd "$project"
    source tools/scripts/setup.sh
    install_packages build
    build release --target pecking-order
)
exec "$project/build/release/bin/pecking-order" "$@"
