#!/bin/sh
# The browser build in Debian's chromium (tools/web/browser_test.mjs), its menu compared with
# the desktop's at the same sizes. Skipped (77) where the browser build, chromium or
# playwright-core is missing: tools/web/build makes the first and installs the others.
#   browser_test.sh SOURCE_DIR HOMEDAY OUT_DIR
src=$1; homeday=$2; out=$3
site="$src/build-web/site"
for need in "$site/homeday.wasm" /usr/bin/chromium "$src/tools/web/node_modules/playwright-core"; do
    [ -e "$need" ] || { echo "SKIP: $need is missing (tools/web/build makes the browser build)"; exit 77; }
done
command -v xvfb-run >/dev/null 2>&1 || { echo "SKIP: xvfb-run is not installed"; exit 77; }
rm -rf "$out" && mkdir -p "$out"
for size in 1280x720 844x390; do
    sed "s|SHOT|$out/desktop-menu-$size.png|" "$src/tests/web/menu_shot.hds" >"$out/menu_shot.hds"
    XDG_STATE_HOME="$out/state" XDG_CACHE_HOME="$out/cache" xvfb-run -a -s "-screen 0 1280x720x24" \
        "$homeday" --script "$out/menu_shot.hds" --windowed "$size" || { echo "the desktop's menu screenshot failed"; exit 1; }
done
exec node "$src/tools/web/browser_test.mjs" "$site" "$out"
