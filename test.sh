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

# The monkey under the address and undefined-behaviour sanitizers: 20,000 events over four seeds, on the resources
# of the build above. A fault prints the line that replays it.
cmake --preset sanitize --log-level=WARNING
cmake --build --preset sanitize --target monkey
printf '%s\n' 1 2 3 4 | xargs -P 4 -I SEED build-sanitize/bin/monkey --resources build/resources --seed SEED --events 5000
