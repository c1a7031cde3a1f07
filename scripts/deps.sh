#!/usr/bin/env bash
# Installs the Debian packages that tapsums needs and that are missing (sudo when not root).
# Usage: scripts/deps.sh [app|test]
set -euo pipefail
pkgs=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev nlohmann-json3-dev libfontconfig-dev fonts-sil-andika)
if [ "${1:-app}" = test ]; then
  pkgs+=(libgtest-dev python3)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "tapsums: installing ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
