#!/usr/bin/env bash
# Installs the Debian packages the build, the asset generator, the tests and the fuzz targets need.
# Idempotent: does nothing when every package is already installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libvorbis-dev libogg-dev
  libpugixml-dev nlohmann-json3-dev libfmt-dev
  libmbedtls-dev libpcre2-dev libcairo2-dev libdeflate-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  fonts-3270 fonts-dotgothic16 fonts-dejavu-core fonts-liberation
  ca-certificates openssl xvfb xauth jq
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
