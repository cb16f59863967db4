#!/usr/bin/env bash
# Installs what is missing, builds the optimised benchmark build and runs every benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build-bench Release -DMORV_BUILD_TESTS=OFF
cd build-bench
exec ./bench/morv_bench "$@"
