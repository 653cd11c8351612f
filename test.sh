#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
source tools/setup.sh

install_missing "${play_packages[@]}" "${test_packages[@]}"
find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -P "$(nproc)" -n 32 clang-format --dry-run --Werror
cmake --preset test --log-level=WARNING
cmake --build --preset test
ctest --preset test --parallel "$(nproc)" "$@"
