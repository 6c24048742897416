#!/usr/bin/env bash
# The long monkey: runs of EVENTS_PER_RUN events, seed after seed, over every scene of the
# manifest in turn, until TOTAL events have been played (default 1,000,000), then prints the
# figures docs/RELIABILITY.md keeps: events, scenes visited, breaks, peak memory.
#   scripts/soak.sh [total] [events per run]
# Breaks leave their shrunk input in $BUILD_DIR/soak/.
set -uo pipefail
cd "$(dirname "$0")/.."
total="${1:-1000000}"
per="${2:-5000}"
build="${BUILD_DIR:-build}"
out="$build/soak"
mkdir -p "$out"
mapfile -t scenes < <(python3 -c 'import json,re
t=open("assets/manifest.json").read()
t=re.sub(r"^\s*//.*$","",t,flags=re.M)
print("\n".join(s["name"] for s in json.loads(t)["scenes"]))')
played=0 runs=0 breaks=0 peak=0 seed=1
declare -A visited
start=$(date +%s)
while [ "$played" -lt "$total" ]; do
  scene="${scenes[$(( (seed - 1) % ${#scenes[@]} ))]}"
  line=$("$build/bin/game-sim" --manifest assets/manifest.json --scene "$scene" --monkey "$seed" \
    --events "$per" --failure "$out/soak-${seed}.txt" 2>"$out/last.err" | tail -1)
  [ -s "$out/last.err" ] && { cat "$out/last.err"; breaks=$((breaks + 1)); }
  ev=$(sed -n 's/.*: \([0-9]*\) events.*/\1/p' <<<"$line")
  kb=$(sed -n 's/.*, \([0-9]*\) kB at most.*/\1/p' <<<"$line")
  list=$(sed -n 's/.*scene(s) (\(.*\)), memory.*/\1/p' <<<"$line")
  IFS=',' read -ra seen <<<"$list"
  for s in "${seen[@]}"; do visited["${s# }"]=1; done
  played=$((played + ${ev:-0})); runs=$((runs + 1)); seed=$((seed + 1))
  [ "${kb:-0}" -gt "$peak" ] && peak=$kb
  echo "soak: run $runs ($scene, seed $((seed - 1))): ${ev:-?} events; total $played, peak $peak kB, breaks $breaks, ${#visited[@]} scene(s)"
  [ -z "$ev" ] && { echo "soak: run $seed gave no summary: $line"; breaks=$((breaks + 1)); }
done
echo "soak: $played events in $runs runs, $(( $(date +%s) - start )) s, ${#visited[@]} scene(s) visited (${!visited[*]}), $breaks break(s), peak resident $peak kB"
[ "$breaks" -eq 0 ]
