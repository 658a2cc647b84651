#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks its menu entry and metainfo, unpacks it
# into a temporary root and plays a headless script with the unpacked program and data.
# Usage: install_and_play.sh BUILD_DIR SCRIPT. Exit 77 (skipped) where the tools are missing.
set -euo pipefail
build="$1" script="$2"
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
tmp="$(mktemp -d "${TMPDIR:-/tmp}/homeday-package.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb="$(ls "$tmp"/out/homeday_*.deb)"
dpkg-deb -x "$deb" "$tmp/root"
dpkg-deb -f "$deb" Package Version Depends Section
desktop-file-validate "$tmp"/root/usr/share/applications/org.homeday.Homeday.desktop
appstreamcli validate --no-net "$tmp"/root/usr/share/metainfo/org.homeday.Homeday.metainfo.xml
for size in 32 48 64 128 256 512; do
  icon="$tmp/root/usr/share/icons/hicolor/${size}x${size}/apps/homeday.png"
  [ -s "$icon" ] || { echo "missing icon $icon"; exit 1; }
done
[ -x "$tmp/root/usr/bin/homeday" ] && [ -f "$tmp/root/usr/share/homeday/scenes/Menu.json" ] || { echo "program or data not in the package"; exit 1; }
# A player's own folders, nothing of the build's: the program finds its data beside itself.
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/home/data" XDG_STATE_HOME="$tmp/home/state" XDG_CACHE_HOME="$tmp/home/cache"
mkdir -p "$HOME"
# Without its installed data it must not start (so nothing of the source tree stands in)...
mv "$tmp/root/usr/share/homeday" "$tmp/data-aside"
if "$tmp/root/usr/bin/homeday" --headless --script "$script" --data-dir "$tmp/home/save" >"$tmp/without.log" 2>&1; then
  echo "the unpacked program played without its installed data"; exit 1
fi
mv "$tmp/data-aside" "$tmp/root/usr/share/homeday"
# ...and with it, it plays.
"$tmp/root/usr/bin/homeday" --headless --script "$script" --data-dir "$tmp/home/save"
echo "package $(basename "$deb") builds, validates, unpacks and plays"
