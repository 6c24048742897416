#!/usr/bin/env bash
# A short monkey in every scene of the manifest (CI runs it under the sanitizers).
#   scripts/monkey.sh [events per scene] [seed]      default 200 events, seed 1
# Uses $BUILD_DIR/bin/game-sim (default build). A break prints its frame, scene and seed and
# leaves its shrunk input in $BUILD_DIR/monkey/monkey-<scene>-<seed>.txt; the exit code is 1.
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:-200}"
seed="${2:-1}"
build="${BUILD_DIR:-build}"
out="$build/monkey"
mkdir -p "$out"
scenes=$(python3 -c 'import json,re,sys
t=open("assets/manifest.json").read()
t=re.sub(r"^\s*//.*$","",t,flags=re.M)
m=json.loads(t)
print("\n".join(s["name"] for s in m["scenes"] + m.get("developmentScenes", [])))')
failed=0
while IFS= read -r scene; do
  if ! "$build/bin/game-sim" --manifest assets/manifest.json --scene "$scene" \
      --monkey "$seed" --events "$events" --failure "$out/monkey-${scene}-${seed}.txt"; then
    failed=1
  fi
done <<<"$scenes"
exit $failed
