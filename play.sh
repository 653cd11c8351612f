#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
root=$(dirname "$(realpath "$0")")
source "$root/tools/setup.sh"

install_missing "${play_packages[@]}"
(
    cd "$root"
    [[ -f build/build.ninja ]] || cmake --preset play --log-level=WARNING
    cmake --build --preset play
)
exec "$root/build/bin/larkspur" "$@"
