#!/bin/sh
# What a frame keeps from the last (the scene's lists for the same view, the still bottom of the
# picture in a texture) shows exactly what drawing everything shows: plays SCRIPT in a window
# twice, once with HOMEDAY_DRAW_ALL set, and compares the screenshots the script takes.
#   still_layers_test.sh SCRIPT PROGRAM [ARGS...]
script=$1; shift
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed (apt-get install xvfb), so no window can be opened here"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play() {  # play DIR VAR=VALUE|"" PROGRAM [ARGS...]: the script in a window, its screenshots into DIR
    dir=$1; var=$2; shift 2
    mkdir -p "$dir"
    (cd "$dir" && env HOMEDAY_FIXED_STEP=1 $var xvfb-run -a -s "-screen 0 1280x720x24" "$@" --script "$script" >out.txt 2>&1)
}
play "$work/kept" "" "$@" &
kept=$!
play "$work/all" HOMEDAY_DRAW_ALL=1 "$@" &
all=$!
wait $kept || { echo "the script failed:"; tail -5 "$work/kept/out.txt"; exit 1; }
wait $all || { echo "the script failed with HOMEDAY_DRAW_ALL:"; tail -5 "$work/all/out.txt"; exit 1; }
shots=0
for f in "$work"/all/*.png; do
    [ -f "$f" ] || continue
    shots=$((shots + 1))
    name=$(basename "$f")
    cmp -s "$f" "$work/kept/$name" || { echo "$name differs from the same frame drawn whole"; exit 1; }
done
[ "$shots" -gt 0 ] || { echo "the script took no screenshots"; exit 1; }
echo "$shots screenshots the same"
