#!/usr/bin/env bash
# Sets up, builds and runs the game: the desktop game in a window on the sandbox room. Without a
# display it plays a few seconds of scripted input (assets/scripts/sandbox-demo.txt) through the
# real renderer offscreen and writes a screenshot of the last frame. It builds only the game
# (the play target), not the tests or the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
./scripts/setup.sh
configure dev build
cmake --build build --target play
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/bin/game --scene Sandbox "$@"
fi
shot=build/screenshots/sandbox.png
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./build/bin/game --scene Sandbox \
  --input assets/scripts/sandbox-demo.txt --screenshot "$shot"
echo "play: no display here, so the sandbox room played a scripted drag offscreen;"
echo "play: its last frame is in $shot (run this on a desktop to play in a window)"
