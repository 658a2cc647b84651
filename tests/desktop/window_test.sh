#!/bin/sh
# The window test: a scene with a 3D box and a coloured UI badge, shown in a window on a virtual
# display, screenshotted after a second and checked.
#   window_test.sh PNG_CHECK OUT_PNG PROGRAM [ARGS...]   (the program gets --screenshot and --after)
check=$1; out=$2; shift 2
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed (apt-get install xvfb), so no window can be opened here"
    exit 77
fi
rm -f "$out"
xvfb-run -a -s "-screen 0 1280x720x24" "$@" --screenshot "$out" --after 1 || { echo "the program failed"; exit 1; }
# The badge at the top left is #1fb7a6 in a 300 x 120 box 40 reference pixels in; at 1280 x 720
# that is 27..227 across and 27..107 down. (40, 95) lies left of its label.
"$check" "$out" --size 1280 720 --not-blank --pixel 40 95 '#1fb7a6' 4 --pixel 200 35 '#1fb7a6' 4
