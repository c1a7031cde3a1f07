#!/usr/bin/env bash
# An installed copy works on its own and as a desktop expects: installs the build (and the
# driver's component) to a temporary prefix, moves the prefix elsewhere, and runs the
# installed programs there with TAPSUMS_ASSETS unset. The art they read must be the
# prefix's own: a fault put into the installed copy (and not into the source tree) is
# reported, naming the installed file, and art missing there is never taken from the source
# tree. The menu entry and metadata pass their validators, and scripts/uninstall.sh takes
# away what an install put there. The build folder's own install record is left as it was.
set -uo pipefail
driver=$1
build=$(cd "$(dirname "$driver")" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
mkdir "$tmp/record"
cp -p "$build"/install_manifest*.txt "$tmp/record/" 2>/dev/null
restore() {
  rm -f "$build"/install_manifest*.txt
  cp -p "$tmp/record/"* "$build/" 2>/dev/null
  rm -rf "$tmp"
}
trap restore EXIT
unset TAPSUMS_ASSETS
failed=0
fail() { echo "FAIL $1"; failed=$((failed + 1)); }
install_to() { cmake --install "$build" --prefix "$1" >/dev/null && cmake --install "$build" --prefix "$1" --component driver >/dev/null; }
# no_display PROGRAM [ARGS]: runs it where no display is named; stderr and exit code
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$@" 2>&1 >/dev/null; }

install_to "$tmp/prefix" || { echo "FAIL cmake --install"; exit 1; }
mv "$tmp/prefix" "$tmp/moved"
p=$tmp/moved
[ -x "$p/bin/tapsums" ] || fail "no installed app"
[ ! -e "$p/bin/tapsums-script" ] || fail "the driver is on PATH beside the app"
[ -x "$p/libexec/tapsums/tapsums-script" ] || fail "no installed driver in libexec/tapsums"
[ -f "$p/share/tapsums/symbols.json" ] || fail "no installed art"
[ -f "$p/share/man/man1/tapsums.1" ] && grep -q '^\.TH TAPSUMS 1' "$p/share/man/man1/tapsums.1" || fail "no manual page"

# The menu entry, its icon and the AppStream metadata, under one application ID.
entries=("$p"/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "not one menu entry: ${entries[*]}"
id=$(basename "${entries[0]}" .desktop)
out=$(desktop-file-validate "${entries[0]}" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx "Icon=$id" "${entries[0]}" && grep -qx "Exec=tapsums" "${entries[0]}" || fail "the menu entry does not start tapsums with its icon"
cmp -s "$p/share/icons/hicolor/scalable/apps/$id.svg" "$here/../../desktop/tapsums.svg" || fail "no icon $id.svg in the hicolor theme"
meta=$p/share/metainfo/$id.metainfo.xml
out=$(appstreamcli validate --no-net "$meta" 2>&1) || fail "appstreamcli validate: $out"
grep -q "<id>$id</id>" "$meta" && grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" ||
  fail "the metadata does not name the entry $id.desktop"
grep -q '<metadata_license>CC0-1.0</metadata_license>' "$meta" && ! grep -q '<project_license>' "$meta" ||
  fail "the metadata must carry its own licence CC0-1.0 and claim none for the app"
grep -q '<content_attribute id="money-advertising">' "$meta" || fail "the content rating does not state the advertising"

# --help and --version answer on stdout with exit 0.
out=$("$p/bin/tapsums" --help 2>"$tmp/err")
rc=$?
[ "$rc" -eq 0 ] && [[ "$out" == "usage: tapsums "* ]] && [ ! -s "$tmp/err" ] || fail "--help: exit $rc, $out $(cat "$tmp/err")"
out=$("$p/bin/tapsums" --version 2>&1)
[ $? -eq 0 ] && [[ "$out" =~ ^tapsums\ [0-9]+\.[0-9]+ ]] || fail "--version: $out"

out=$(printf 'dump\ntap hoofvolgende\ndump\nshot %s\n' "$tmp/menu.png" | (cd / && "$p/libexec/tapsums/tapsums-script") 2>&1)
rc=$?
[ "$rc" -eq 0 ] || fail "the installed driver exits $rc: $out"
[[ "$out" == *'"screen":"Hoof"'* ]] || fail "the title is not shown: $out"
[[ "$out" == *'"screen":"Keuse"'* ]] || fail "the menu is not shown: $out"
[ -s "$tmp/menu.png" ] || fail "no shot written"

# Without a display, the installed app's line names what an installed user has.
err=$(no_display "$p/bin/tapsums")
rc=$?
[ "$rc" -eq 1 ] && [[ "$err" == *"xvfb-run -a tapsums"* ]] && [[ "$err" != *scripts/* ]] ||
  fail "the installed app without a display: exit $rc, $err"

echo '{' >"$p/share/tapsums/screens/hoof.json"
err=$(printf 'dump\n' | "$p/libexec/tapsums/tapsums-script" 2>&1 >/dev/null)
rc=$?
[ "$rc" -eq 2 ] && [[ "$err" == *"$p/share/tapsums/screens/hoof.json: bad JSON"* ]] ||
  fail "the installed driver does not read the installed art: exit $rc, $err"
err=$(no_display "$p/bin/tapsums")
rc=$?
[ "$rc" -eq 2 ] && [[ "$err" == "tapsums: $p/share/tapsums/screens/hoof.json: bad JSON"* ]] ||
  fail "the installed app does not name its broken art as it stands on disk: exit $rc, $err"
rm "$p/share/tapsums/symbols.json"
err=$(no_display "$p/bin/tapsums")
rc=$?
[ "$rc" -eq 2 ] && [[ "$err" == *"$p/share/tapsums/symbols.json"* ]] ||
  fail "the installed app with art missing does not say so: exit $rc, $err"

# Undone: no file of the install is left, nor the app's own folders.
install_to "$tmp/again" || fail "the second install"
out=$(bash "$here/../../scripts/uninstall.sh" "$build" 2>&1) || fail "uninstall.sh: $out"
left=$(find "$tmp/again" -type f -o -type l -o -type d -name tapsums)
[ -z "$left" ] || fail "uninstall.sh leaves: $left"

[ "$failed" -eq 0 ] && echo "the installed copy works from its moved prefix, as a desktop expects, and uninstalls"
[ "$failed" -eq 0 ]
