#!/usr/bin/env bash
# Sets up, builds and runs the game. Until the desktop window lands this plays the sandbox room
# headless: a scripted pick-up, drag and release, with the final scene written to a dump.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build
./build/bin/game-sim --manifest assets/manifest.json --scene Sandbox \
  --input assets/scripts/sandbox-drag.txt --dump build/sandbox-dump.json --log build/sandbox.log
echo "play: the sandbox room's final state is in build/sandbox-dump.json, its log in build/sandbox.log"
