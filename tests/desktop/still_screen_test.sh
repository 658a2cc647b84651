#!/bin/sh
# A screen where nothing moves is drawn once and then left alone; a moving one is drawn every
# frame. Plays SCENE in a window for a few seconds and reads the frame figures the program writes.
#   still_screen_test.sh still|moving PROGRAM [ARGS...]
want=$1; shift
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed (apt-get install xvfb), so no window can be opened here"
    exit 77
fi
stats=$(mktemp)
trap 'rm -f "$stats"' EXIT
HOMEDAY_FRAME_STATS=$stats xvfb-run -a -s "-screen 0 1280x720x24" sh -c '
    "$@" & pid=$!
    sleep 6
    kill -TERM $pid
    wait $pid' sh "$@" >/dev/null 2>&1
line=$(grep '^drawn ' "$stats")
[ -n "$line" ] || { echo "the program wrote no frame figures"; exit 1; }
drawn=$(echo "$line" | cut -d' ' -f2)
frames=$(echo "$line" | cut -d' ' -f4)
echo "$want: $line"
[ "$frames" -ge 20 ] || { echo "too few frames to judge"; exit 1; }
case $want in
    still)  [ $((drawn * 10)) -le "$frames" ] || { echo "a still screen was drawn again and again"; exit 1; } ;;
    moving) [ $((drawn * 2)) -ge "$frames" ] || { echo "a moving screen missed frames"; exit 1; } ;;
esac
