#!/usr/bin/env bash
# Fuzzes every reader of outside files for SECONDS each: fuzz.sh SECONDS [target...]
# Builds the clang tree build-fuzz (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer), seeds
# each target from the generated assets and its kept inputs (tests/fuzz/inputs/<target>), and runs
# MORV_FUZZ_PARALLEL targets at a time (3 by default). The corpus grows in build-fuzz/fuzz/corpus;
# a crash leaves its input in build-fuzz/fuzz/crashes and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz.sh SECONDS [target...]}
shift
all=(chart replay saveslot sparrow packer manifest textfiles httpreply discordframe png)
targets=("$@")
[ $# -gt 0 ] || targets=("${all[@]}")

scripts/setup.sh
build=build-fuzz
cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=Asan -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DMORV_BUILD_FUZZ=ON -DMORV_BUILD_TESTS=OFF -DMORV_BUILD_BENCH=OFF ${MORV_CMAKE_ARGS:-} >/dev/null
cmake --build $build --parallel "${MORV_JOBS:-$(nproc)}" --target assets "${targets[@]/#/fuzz_}"

# Inputs longer than this are cut; it keeps runs fast where reading is slower than linear.
declare -A maxLen=([chart]=20000 [replay]=8192 [saveslot]=20000 [sparrow]=16384 [packer]=4096 [manifest]=24000
  [textfiles]=2048 [httpreply]=4096 [discordframe]=20000 [png]=32768)
# Generated assets that seed each target, as find name patterns under the build tree.
declare -A assetSeeds=([chart]="assets/data/*/*.json" [saveslot]="assets/data/*/*.json"
  [sparrow]="assets/*.xml" [packer]="assets/*/images/*.txt" [manifest]="manifest/*.json"
  [textfiles]="assets/data/*.txt" [png]="assets/*.png")
# Seeds past the longest input are left out where a cut one is no seed at all (a PNG without its end).
declare -A wholeSeedsOnly=([png]=1)
# Peak memory past this fails a run (2048 MB where unset): the PNG reader's limits keep its
# largest image to 128 MiB.
declare -A rssLimit=([png]=1024)

# Absolute: the targets that read from the working folder move into their own.
work=$PWD/$build/fuzz
mkdir -p $work/corpus $work/crashes $work/logs

fuzz_one() {
  local target=$1 seeds=$work/seeds/$1
  rm -rf "$seeds"
  mkdir -p "$seeds" $work/corpus/$target
  cp tests/fuzz/inputs/$target/* "$seeds/"
  if [ -n "${assetSeeds[$target]:-}" ]; then
    local sizes=()
    [ -z "${wholeSeedsOnly[$target]:-}" ] || sizes=(-size "-$((maxLen[$target] + 1))c")
    (cd $build && find . -path "./${assetSeeds[$target]}" -type f "${sizes[@]}") | while read -r file; do
      cp "$build/$file" "$seeds/$(echo "${file#./}" | tr / _)"
    done
  fi
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen TMPDIR=$scratch nice \
    $build/tests/fuzz/fuzz_$target -max_total_time="$seconds" -max_len="${maxLen[$target]}" -timeout=10 \
    -rss_limit_mb="${rssLimit[$target]:-2048}" -print_final_stats=1 -artifact_prefix=$work/crashes/$target- \
    $work/corpus/$target "$seeds" >$work/logs/$target.log 2>&1
}

# The targets' scratch files go to memory where it can, as saving syncs every write.
scratch=/dev/shm
[ -d $scratch ] && [ -w $scratch ] || scratch=${TMPDIR:-/tmp}

pids=() names=()
failed=()
wait_one() {
  local i=$1
  if ! wait "${pids[$i]}"; then failed+=("${names[$i]}"); fi
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' $work/logs/${names[$i]}.log | grep -o '[0-9]*$' || echo "?")
  echo "${names[$i]}: ${runs} runs in ${seconds} s"
}
for target in "${targets[@]}"; do
  if [ ${#pids[@]} -ge "${MORV_FUZZ_PARALLEL:-3}" ]; then
    wait_one 0
    pids=("${pids[@]:1}") names=("${names[@]:1}")
  fi
  fuzz_one "$target" &
  pids+=($!) names+=("$target")
done
for i in "${!pids[@]}"; do wait_one "$i"; done

if [ ${#failed[@]} -gt 0 ]; then
  echo "crashes in: ${failed[*]} (inputs in $work/crashes, logs in $work/logs)" >&2
  exit 1
fi
