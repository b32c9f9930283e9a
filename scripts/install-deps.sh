#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with. Safe to run again:
# it only calls apt-get when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential g++ clang-14 libclang-rt-14-dev lld-14 cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev sqlite3 libcjson-dev libsimdjson-dev libtinyxml2-dev libbox2d-dev
  # Text: shaping for measuring, grapheme clusters and line breaks.
  libharfbuzz-dev libicu-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # The art tool: SVG drawn by librsvg on cairo, JPEG through gdk-pixbuf.
  librsvg2-dev libcairo2-dev libgdk-pixbuf-2.0-dev
  # The sound tool: Ogg Vorbis effects and the MP3 music.
  libvorbis-dev libmp3lame-dev
  # The table check: the fonts' character maps and Unicode letter classes.
  libharfbuzz-dev
  openjdk-17-jdk-headless
  fonts-dejavu-core
  # The western face of every panel and counter: bold, open and legible at phone size.
  fonts-sil-andika
  # Fonts of the languages whose scripts DejaVu does not cover (assets/fonts.txt).
  fonts-wqy-microhei fonts-tlwg-loma-ttf fonts-lao fonts-khmeros fonts-sil-padauk
  fonts-tibetan-machine fonts-lohit-deva
  # Merges the Greek of DejaVu Sans Bold into the western face at build time (assets/fonts.txt).
  fonttools
)

# The icon sets the art is made from are npm packages (assets/art/package.json, pinned by its
# lock file); npm comes from Debian when the machine has none.
command -v npm >/dev/null 2>&1 || PACKAGES+=(nodejs npm)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

art="$(dirname "$0")/../assets/art"
if ! cmp -s "$art/package-lock.json" "$art/node_modules/.installed-lock.json"; then
  npm ci --prefix "$art" --no-audit --no-fund --loglevel=error
  cp "$art/package-lock.json" "$art/node_modules/.installed-lock.json"
fi
