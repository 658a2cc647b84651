#!/bin/sh
# The window at its default size on a display of 800 x 600: shrunk to 800 x 450, the default's
# shape, rather than running off the screen.
#   window_fits_test.sh PNG_CHECK OUT_PNG PROGRAM [ARGS...]   (the program gets --screenshot and --after)
check=$1; out=$2; shift 2
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed (apt-get install xvfb), so no window can be opened here"
    exit 77
fi
rm -f "$out"
xvfb-run -a -s "-screen 0 800x600x24" "$@" --screenshot "$out" --after 1 || { echo "the program failed"; exit 1; }
"$check" "$out" --size 800 450 --not-blank
