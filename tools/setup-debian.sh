#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the app need, if missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libsqlite3-dev sqlite3 libcurl4-openssl-dev ca-certificates
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  librsvg2-bin fonts-roboto-unhinted fonts-liberation2 xdg-utils
  ffmpeg libmpv-dev libmpv2 libcurl4
  libunibreak-dev libhyphen-dev hyphen-de
  time
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
