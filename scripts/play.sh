#!/usr/bin/env bash
# Sets up, builds and runs the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build
./build/bin/engine-demo
