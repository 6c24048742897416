#!/usr/bin/env bash
# Builds a fuzzer with clang (into build-fuzz) and runs it.
#   scripts/fuzz.sh [seconds] [target]     default 60, scene_loader (or icon_feed)
# The corpus (build-fuzz/corpus/<target>) starts from the scene test fixtures (the feed's from
# fuzz/feed-seeds) and grows across runs; crashes, leaks and hangs land in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
target="${2:-scene_loader}"

source scripts/configure.sh
./scripts/setup.sh
configure fuzz build-fuzz
cmake --build build-fuzz --target "${target}_fuzz"

corpus=build-fuzz/corpus/$target
findings=build-fuzz/findings
mkdir -p "$corpus" "$findings"
if [ "$target" = icon_feed ]; then
  cp -n fuzz/feed-seeds/*.json "$corpus"/
  dict=fuzz/feed.dict
else
  cp -n tests/fixtures/scenes/*.json "$corpus"/
  dict=fuzz/scene.dict
fi

./build-fuzz/bin/"${target}_fuzz" "$corpus" \
  -dict="$dict" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=8192 -print_final_stats=1 -artifact_prefix="$findings"/
