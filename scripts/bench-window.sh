#!/usr/bin/env bash
# Cocoa's first seconds played in a real window on the OpenGL renderer, under a virtual X display, so
# the window's own memory shows beside the headless figures of scripts/bench.sh. No budget; not
# part of CI. Needs xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build-bench Release -DMORV_BUILD_TESTS=OFF
cd build-bench
SDL_VIDEODRIVER=x11 exec xvfb-run -a -s "-screen 0 1280x720x24" \
  ./bench/morv_bench --benchmark_filter='^BM_PlayCocoaInWindow' "$@"
