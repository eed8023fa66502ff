#!/usr/bin/env bash
# Runs every fuzz target of a build folder for a short fixed time each, seeded from fuzz/seeds/<target> and
# from the Data/ files the target reads; fails when one crashes. Ends with each target's coverage (the
# instrumented edges and features libFuzzer reached), so that a target that never reaches its code shows.
set -euo pipefail
build=${1:-build/fuzz}
seconds=${FUZZ_SECONDS:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
# Folders of the tree (Data/, other targets' seeds) that seed a target, beside its own seeds.
declare -A data_seeds=(
  [fuzz_settings]="Data/Settings"
  [fuzz_fsm_graph]="Data/Fsm/Tests"
  [fuzz_grid_map]="Data/PathFinding"
  [fuzz_save_root]="fuzz/seeds/fuzz_json_read"
  [fuzz_game_data]="Data/GameData"
  [fuzz_scene]="Data/Scenes"
  [fuzz_localization]="Data/Localization"
)
summary=()
for f in "$build"/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="$build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "$root/fuzz/seeds/$name" ] && seeds+=("$root/fuzz/seeds/$name")
  for d in ${data_seeds[$name]:-}; do [ -d "$root/$d" ] && seeds+=("$root/$d"); done
  log="$build/fuzz/$name.log"
  echo "== $name for ${seconds}s"
  status=0
  "$f" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$corpus" "${seeds[@]}" >"$log" 2>&1 || status=$?
  tail -n 12 "$log"
  [ "$status" -eq 0 ] || { echo "$name failed" >&2; exit 1; }
  last=$(grep -E '^#[0-9]+.*cov: [0-9]+' "$log" | tail -n 1 || true)
  cov=$(sed -nE 's/.*cov: ([0-9]+).*/\1/p' <<<"$last")
  ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$last")
  runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" | tail -n 1)
  summary+=("$(printf '%-20s coverage %6s edges, %7s features, %9s runs' "$name" "${cov:-?}" "${ft:-?}" "${runs:-?}")")
done
echo "== coverage"
printf '%s\n' "${summary[@]}"
