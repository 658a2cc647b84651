#!/bin/sh
# Models in a window: a skinned figure waving among 40 copies of one textured prop. The figure's
# red body stands in the middle; the 40 props go out as instanced runs, not one draw each.
#   model_window_test.sh PNG_CHECK OUT_DIR PROGRAM [ARGS...]
check=$1; out=$2; shift 2
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed (apt-get install xvfb), so no window can be opened here"
    exit 77
fi
mkdir -p "$out"
rm -f "$out/models.png" "$out/stats.txt"
HOMEDAY_FRAME_STATS="$out/stats.txt" xvfb-run -a -s "-screen 0 1280x720x24" "$@" --screenshot "$out/models.png" \
    --after 1 || { echo "the program failed"; exit 1; }
"$check" "$out/models.png" --size 1280 720 --pixel 640 380 '#a80000' 40 || exit 1
draws=$(sed -n 's/^scene draws \([0-9.]*\) a frame$/\1/p' "$out/stats.txt")
[ -n "$draws" ] || { echo "no scene draws in $out/stats.txt"; exit 1; }
# Floor, the figure, the sky and the props' runs (a few bands of distance): far fewer than 40.
if awk -v d="$draws" 'BEGIN { exit !(d > 10) }'; then
    echo "scene draws $draws a frame: the props were not drawn as instances"
    exit 1
fi
echo "scene draws $draws a frame"
