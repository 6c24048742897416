#!/usr/bin/env bash
# Sets up, builds and runs the game: the desktop game in a window, from the main menu (pass
# --scene NAME for another scene). Without a display it plays a few seconds of scripted input
# (assets/scripts/play-demo.txt: the menu's play button, then the garden) through the real
# renderer offscreen and writes a screenshot of the last frame. It builds only the game (the
# play target), not the tests or the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
./scripts/setup.sh
configure dev build
cmake --build build --target play
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/bin/game "$@"
fi
shot=build/screenshots/game.png
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./build/bin/game \
  --input assets/scripts/play-demo.txt --screenshot "$shot"
echo "play: no display here, so the game played from its main menu into the garden offscreen;"
echo "play: its last frame is in $shot (run this on a desktop to play in a window)"
