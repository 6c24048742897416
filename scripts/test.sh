#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite. BUILD_DIR and CMAKE_ARGS may point it at
# another configuration (CI uses them for the sanitizer build).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
