#!/bin/sh
# A window on a virtual display of SCREEN (WxH), screenshotted after a second and checked with
# PNG_CHECK's CHECKS (one argument, split at spaces).
#   window_test.sh PNG_CHECK OUT_PNG SCREEN CHECKS PROGRAM [ARGS...]   (the program gets --screenshot and --after)
check=$1; out=$2; screen=$3; checks=$4; shift 4
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed (apt-get install xvfb), so no window can be opened here"
    exit 77
fi
rm -f "$out"
xvfb-run -a -s "-screen 0 ${screen}x24" "$@" --screenshot "$out" --after 1 || { echo "the program failed"; exit 1; }
set -f
# shellcheck disable=SC2086
"$check" "$out" $checks
