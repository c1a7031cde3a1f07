#!/usr/bin/env bash
# Installs the Debian packages that tapsums needs and that are missing (through sudo when
# not root; sudo asks for a password on the terminal). apt's own output goes to
# build/apt.log and is shown only if the install fails.
# Usage: scripts/deps.sh [app|test]
set -euo pipefail
cd "$(dirname "$0")/.."
pkgs=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev nlohmann-json3-dev libfontconfig-dev fonts-sil-andika)
if [ "${1:-app}" = test ]; then
  pkgs+=(libgtest-dev python3 desktop-file-utils appstream xvfb xdotool)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "tapsums: the Debian packages ${missing[*]} are missing and sudo is not installed: install them as root (su -c 'apt-get install ${missing[*]}'), or install sudo, then run this again" >&2
    exit 1
  fi
  as_root=(sudo)
fi
mkdir -p build
log=$PWD/build/apt.log
echo "tapsums: installing ${missing[*]} (apt's output: $log)" >&2
# Another apt run holding the lock is waited for, not failed on.
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
if ! { "${apt[@]}" update -q && "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
  tail -n 15 "$log" >&2
  echo "tapsums: installing the packages failed (all of apt's output: $log)" >&2
  exit 1
fi
echo "tapsums: installed" >&2
