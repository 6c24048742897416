#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite. PRESET picks a configure preset of
# CMakePresets.json (dev by default; CI uses ci-asan), BUILD_DIR another folder and
# CMAKE_ARGS more cmake arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
./scripts/setup.sh
preset="${PRESET:-dev}"
build="${BUILD_DIR:-$(preset_dir "$preset")}"
# shellcheck disable=SC2086
configure "$preset" "$build" ${CMAKE_ARGS:-}
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
