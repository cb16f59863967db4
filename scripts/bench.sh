#!/usr/bin/env bash
# Installs what is missing, builds the optimised benchmark build, runs every benchmark, each in a
# process of its own (peak memory is a process's), and prints each budget beside its figure.
# With arguments, runs the benchmark binary with them instead: scripts/bench.sh --benchmark_filter=Play
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build-bench Release -DMORV_BUILD_TESTS=OFF
cd build-bench
[ $# -gt 0 ] && exec ./bench/morv_bench "$@"

# One row a budget: goal|benchmark|counter|comparison (< or <=)|budget|unit|what the figure is.
# The goal is the issue's goal the budget belongs to, "-" for a budget met before.
budgets=(
  "1|BM_SongEntry/Cocoa|entry_ms|<|150|ms|entering Cocoa (largest stage), choice to first frame"
  "1|BM_SongEntry/Dadbattle|entry_ms|<|150|ms|entering Dadbattle, choice to first frame"
  "1|BM_SongEntry/RosesPixel|entry_ms|<|150|ms|entering Roses-Pixel (smallest stage), choice to first frame"
  "2|BM_LongestEntryFrame|entry_longest_frame_ms|<=|50|ms|longest frame of an entry, fade on"
  "2|BM_LongestEntryFrame|restart_longest_frame_ms|<=|50|ms|longest frame of a restart, fade on"
  "2|BM_LongestEntryFrame|retry_longest_frame_ms|<=|50|ms|longest frame of a retry, fade on"
  "2|BM_LongestEntryFrameEverySong|worst_longest_frame_ms|<=|50|ms|longest entry frame of 25 songs, fade on (worst: {worst})"
  "3|BM_PlayCocoaPeakRss|peak_rss_mb|<|250|MB|peak memory playing Cocoa to its end"
  "3|BM_StoryWeekPeakRss|peak_rss_mb|<|250|MB|peak memory over story week 5, song to song"
  "3|BM_MemoryOverThousandsOfHits|rss_growth_mb|<=|10|MB|memory growth, first second to end of a 3,000-hit chart"
  "4|BM_StageFrames|Thorns-Pixel_over_default|<=|1.5|x|Thorns-Pixel's software frame over Dadbattle's"
  "4|BM_StageFrames|worst_over_default|<=|1.5|x|the slowest stage's software frame over the default stage's"
  "4|BM_SoftwareOverFloorCocoa|software_over_floor|<=|0.75|x|Cocoa's software frame over the bare SDL floor"
  "-|BM_SoftwareOverFloorDensestChart|software_over_floor|<=|0.75|x|the densest chart's software frame over the floor"
  "-|BM_PlayDensestChart|update_plus_draw_p99_us|<|1000|us|update + draw p99, densest chart, recording backend"
  "-|BM_PlayCocoa|update_plus_draw_p99_us|<|1000|us|update + draw p99, Cocoa, recording backend"
  "-|BM_RealTimePlayback|jitter_max_ms|<|1|ms|music position against the samples played, worst"
  "-|BM_ReadReplayOf10MB|real_time|<|500|ms|reading a 10 MB replay"
  "-|BM_ReadChartOf250000Sections|real_time|<|500|ms|reading a 5 MB chart of 250,000 sections"
)

results=bench-results
rm -rf "$results"
mkdir -p "$results"
index=0
while read -r name; do
  index=$((index + 1))
  ./bench/morv_bench --benchmark_filter="^${name}\$" --benchmark_out="$results/$index.json" \
    --benchmark_out_format=json
done < <(./bench/morv_bench --benchmark_list_tests)

all=$(jq -s '[.[].benchmarks[]]' "$results"/*.json)
# The song whose entry's longest frame is the longest, at its median.
worst=$(jq -r '[.[] | select(.run_name | test("^BM_LongestEntryFrameEverySong(/|$)"))] as $runs
  | first(($runs[] | select(.aggregate_name == "median")), $runs[]) // {} | to_entries
  | map(select(.key | endswith("_longest_frame_ms")) | select(.key != "worst_longest_frame_ms"))
  | max_by(.value) // empty | "\(.key | sub("_longest_frame_ms$"; "")) \(.value * 10 | round / 10) ms"' <<<"$all")
echo
printf '%-4s %-62s %12s  %-10s %s\n' goal figure now budget ""
for row in "${budgets[@]}"; do
  IFS='|' read -r goal bench counter comparison budget unit what <<<"$row"
  what=${what//\{worst\}/${worst:-none}}
  value=$(jq -r --arg bench "$bench" --arg counter "$counter" \
    '[.[] | select(.run_name | test("^" + $bench + "(/|$)"))] as $runs
     | first(($runs[] | select(.aggregate_name == "median")), $runs[]) | .[$counter] // empty' <<<"$all")
  if [ -z "$value" ]; then
    verdict="no figure"
    shown="-"
  else
    shown=$(printf '%.3g %s' "$value" "$unit")
    if awk -v v="$value" -v b="$budget" -v c="$comparison" 'BEGIN { exit !(c == "<" ? v < b : v <= b) }'; then
      verdict=met
    else
      verdict=missed
    fi
  fi
  printf '%-4s %-62s %12s  %-10s %s\n' "$goal" "$what" "$shown" "$comparison $budget $unit" "$verdict"
done
printf '(load average %s)\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
