#!/bin/sh
# A screenshot of a still screen is of a frame drawn for it: plays SCRIPT (a still menu
# pictured six times, ten frames apart, over its last 60 frames) in a window and reads the frame
# figures the program writes, where an undrawn frame is marked "still".
#   still_screenshots_test.sh SCRIPT PROGRAM [ARGS...]
script=$1; shift
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed (apt-get install xvfb), so no window can be opened here"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && HOMEDAY_FRAME_STATS="$work/stats" xvfb-run -a -s "-screen 0 1280x720x24" "$@" --script "$script" \
    >out.txt 2>&1) || { echo "the script failed:"; tail -5 "$work/out.txt"; exit 1; }
shots=$(ls "$work"/still_*.png 2>/dev/null | wc -l)
[ "$shots" -eq 6 ] || { echo "$shots of 6 screenshots written"; exit 1; }
drawn=$(grep '^frame ' "$work/stats" | tail -60 | grep -vc ' still$')
echo "$drawn of the last 60 frames drawn"
[ "$drawn" -ge 6 ] || { echo "a screenshot of a still frame read a back buffer nobody drew"; exit 1; }
