#!/usr/bin/env bash
# Builds the scene-loader fuzzer with clang (into build-fuzz) and runs it.
#   scripts/fuzz.sh [seconds]      default 60
# The corpus (build-fuzz/corpus/scene_loader) starts from the scene test fixtures and grows
# across runs; crashes, leaks and hangs land in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

./scripts/setup.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPLAY_FUZZERS=ON -DPLAY_SANITIZE=ON -DPLAY_BENCHMARKS=OFF >/dev/null
ninja -C build-fuzz scene_loader_fuzz

corpus=build-fuzz/corpus/scene_loader
findings=build-fuzz/findings
mkdir -p "$corpus" "$findings"
cp -n tests/fixtures/scenes/*.json "$corpus"/

./build-fuzz/bin/scene_loader_fuzz "$corpus" \
  -dict=fuzz/scene.dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=8192 -print_final_stats=1 -artifact_prefix="$findings"/
