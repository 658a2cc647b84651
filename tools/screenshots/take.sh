#!/bin/sh
# Plays screenshot scripts in a window on a virtual display at 4:3, 16:9 and 21:9 and keeps their
# pictures under OUT/WxH/, to be looked at.
#   tools/screenshots/take.sh [OUT [SCRIPT...]]   (default: /tmp/homeday-shots, every .hds beside this file)
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-/tmp/homeday-shots}
[ $# -gt 0 ] && shift
[ $# -eq 0 ] && set -- "$here"/*.hds
game="$here/../../build/homeday"
for script in "$@"; do
    script=$(realpath "$script")
    for size in 800x600 1280x720 2560x1080; do
        mkdir -p "$out/$size"
        (cd "$out/$size" && xvfb-run -a -s "-screen 0 ${size}x24" "$game" --windowed "$size" --script "$script") ||
            { echo "$script failed at $size"; exit 1; }
    done
done
echo "pictures in $out"
