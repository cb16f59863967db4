#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test build and runs every test: through CTest,
# each test in a process of its own, then each test program once as one process with its tests
# shuffled, so that a test leaning on what another left behind fails too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build-test Asan -DMORV_BUILD_BENCH=OFF
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd build-test
ctest --output-on-failure --parallel "$(nproc)" "$@"

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
failed=0
for binary in tests/engine_tests tests/game_tests tests/asset_tests; do
    seed=$((RANDOM % 99999 + 1))
    echo "== $binary --gtest_shuffle --gtest_random_seed=$seed"
    "$binary" --gtest_shuffle --gtest_random_seed="$seed" || failed=1
done
exit "$failed"
