#!/usr/bin/env bash
# Sets up, makes a Release build (in build-release unless BUILD_DIR says otherwise) and runs
# every benchmark, five repetitions each: Google Benchmark's report of the medians, then the
# summary table (ours against Box2D with the ratios, each case's target and whether it was met,
# growth with N), and the drawing cases against plain SDL_RenderCopy. Arguments go to the
# benchmark program, e.g. --benchmark_filter=Overlap. On a shared machine set CPU to pin the
# run to one processor (CPU=5 ./scripts/bench.sh): the ratios are then far steadier.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/configure.sh
./scripts/setup.sh
build="${BUILD_DIR:-build-release}"
# The release preset: GCC 12 at -O3 warns falsely (-Wrestrict) inside std::string's operator+,
# so it passes -Wno-restrict.
configure release "$build"
cmake --build "$build" --target benchmarks
pin=()
if [ -n "${CPU:-}" ]; then pin=(taskset -c "$CPU"); fi
exec "${pin[@]}" "$build/bin/benchmarks" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 "$@"
