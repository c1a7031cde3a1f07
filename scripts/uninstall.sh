#!/usr/bin/env bash
# Undoes `cmake --install BUILD-DIR`: removes every file that the last install from that
# build folder put in place (as its install_manifest*.txt list them), then the app's own
# folders that are left empty. Usage: scripts/uninstall.sh [BUILD-DIR]  (build/release)
set -euo pipefail
build=${1:-build/release}
shopt -s nullglob
manifests=("$build"/install_manifest*.txt)
if [ ${#manifests[@]} -eq 0 ]; then
  echo "tapsums: $build has no install_manifest.txt: nothing was installed from it" >&2
  exit 1
fi
removed=0
declare -A own  # the app's own folders: PREFIX/share/tapsums, PREFIX/libexec/tapsums
# CMake ends the last line of each list without a newline.
while IFS= read -r f || [ -n "$f" ]; do
  [ -n "$f" ] || continue
  if [ -e "$f" ] || [ -L "$f" ]; then
    rm -f -- "$f"
    removed=$((removed + 1))
  fi
  case "$f" in
    */share/tapsums/*) own["${f%%/share/tapsums/*}/share/tapsums"]=1 ;;
    */libexec/tapsums/*) own["${f%%/libexec/tapsums/*}/libexec/tapsums"]=1 ;;
  esac
done < <(for m in "${manifests[@]}"; do cat "$m"; echo; done)
for d in "${!own[@]}"; do
  [ -d "$d" ] && find "$d" -depth -type d -empty -delete
done
rm -f -- "${manifests[@]}"
echo "tapsums: removed $removed installed files"
