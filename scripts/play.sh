#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build Release -DMORV_BUILD_TESTS=OFF -DMORV_BUILD_BENCH=OFF
cd build
exec ./morvmod "$@"
