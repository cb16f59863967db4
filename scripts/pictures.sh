#!/usr/bin/env bash
# Builds the test build and runs the tests with their screen pictures written into a folder:
# pictures.sh <folder> [ctest options, e.g. -R Freeplay]
set -euo pipefail
if [ $# -lt 1 ]; then
    echo "usage: $0 <folder> [ctest options...]" >&2
    exit 2
fi
folder=$(realpath -m "$1")
shift
cd "$(dirname "$0")/.."
scripts/build.sh build-test Asan -DMORV_BUILD_BENCH=OFF
mkdir -p "$folder"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd build-test
MORV_PICTURES=$folder ctest --output-on-failure --parallel "$(nproc)" "$@"
echo "pictures in $folder"
