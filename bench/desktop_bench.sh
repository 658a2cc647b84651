#!/usr/bin/env bash
# The desktop front end's figures under Mesa's software renderer on a virtual display:
# frame times of a gameplay-like house at 1280 x 720, start to first frame, peak memory.
#   bench/desktop_bench.sh [BUILD_DIR]     (default: build; the homeday program must be built)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../build}"
game="$build/homeday"
[ -x "$game" ] || { echo "desktop_bench: no $game; build the game first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "desktop_bench: xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }

run() {  # run SECONDS STATS_FILE [ASSETS SCENE]: plays the house (or SCENE) for SECONDS, writing frame figures
    HOMEDAY_FRAME_STATS="$2" XDG_STATE_HOME="$work/state" LIBGL_ALWAYS_SOFTWARE=1 \
        "$game" --assets "${3:-$work/assets}" --scene "${4:-DesktopBench}" --data-dir "$work/data" \
        --windowed 1280x720 --screenshot "$work/last.png" --after "$1" >/dev/null 2>&1 || true
}

# The runs, on one virtual display so that its start-up is not counted.
if [ "${2:-}" = "--on-display" ]; then
    work="$3"
    for i in 1 2 3 4 5; do
        date +%s%N > "$work/launch$i.txt"
        run 0.2 "$work/start$i.txt"
    done
    run 10 "$work/frames.txt"
    # The game's own gameplay scene too, as it stands.
    game_assets="$here/../assets"
    [ -f "$game_assets/scenes/GamePlay.json" ] && run 10 "$work/gameplay.txt" "$game_assets" GamePlay
    exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$here/desktop/make_house.sh" "$work/assets"
xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$build" --on-display "$work"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
p99() { sort -n | awk '{ v[NR] = $1 } END { i = int(NR * 0.99); if (i < 1) i = 1; print v[i] }'; }

for i in 1 2 3 4 5; do
    first=$(awk '$1 == "first" { print $2 }' "$work/start$i.txt")
    echo $(( (first - $(cat "$work/launch$i.txt")) / 1000000 ))
done | median > "$work/start_ms"
# The first half second warms caches and uploads textures; the rest is steady play.
frame_ms() { awk '$1 == "frame" { print $2 }' "$1" | tail -n +31; }
frame_ms "$work/frames.txt" > "$work/frame_ms"
frames=$(wc -l < "$work/frame_ms")
peak_kb=$(awk '$1 == "peak" { print $2 }' "$work/frames.txt")

printf 'frames measured       %d\n' "$frames"
printf 'median frame          %.2f ms   (target <= 8 ms)\n' "$(median < "$work/frame_ms")"
printf '99th percentile frame %.2f ms   (target <= 16 ms)\n' "$(p99 < "$work/frame_ms")"
printf 'start to first frame  %d ms     (target <= 300 ms)\n' "$(cat "$work/start_ms")"
printf 'peak memory           %d MB     (target <= 150 MB)\n' $(( peak_kb / 1024 ))
if [ -s "$work/gameplay.txt" ]; then
    frame_ms "$work/gameplay.txt" > "$work/gameplay_ms"
    printf 'GamePlay scene        median %.2f ms, 99th percentile %.2f ms, peak %d MB\n' \
        "$(median < "$work/gameplay_ms")" "$(p99 < "$work/gameplay_ms")" $(( $(awk '$1 == "peak" { print $2 }' "$work/gameplay.txt") / 1024 ))
fi
