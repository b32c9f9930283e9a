#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with. Safe to run again:
# it only calls apt-get when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential g++ clang-14 libclang-rt-14-dev lld-14 cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev sqlite3 libcjson-dev libtinyxml2-dev libbox2d-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  openjdk-17-jdk-headless
  fonts-dejavu-core
  # Fonts of the languages whose scripts DejaVu does not cover (assets/fonts.txt).
  fonts-wqy-microhei fonts-tlwg-loma-ttf fonts-lao fonts-khmeros fonts-sil-padauk
  fonts-tibetan-machine fonts-lohit-deva
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
