#!/usr/bin/env bash
# What a still screen costs and how soon each scene shows its first frame, in the real program
# on a virtual display with Mesa's software renderer.
#   bench/idle_start_bench.sh [BUILD_DIR] [SECONDS]   (default: build, 10 s of still menu)
# Idle: CPU seconds over wall seconds of SECONDS of the menu standing still, as played (frames
# drawn only when something changed) and drawing every frame (a run that writes a screenshot at
# its end draws every frame). Start: process start to the first frame shown, median of five
# launches on one running display, with the player's cache folder filled by an earlier run, and
# the main thread's CPU time by then (median of the same five), which a busy machine stretches less.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../build}"
secs="${2:-10}"
game="$build/homeday"
[ -x "$game" ] || { echo "idle_start_bench: no $game; build the game first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "idle_start_bench: xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }

if [ "${3:-}" = "--on-display" ]; then
    work="$4"
    export XDG_STATE_HOME="$work/state" XDG_CACHE_HOME="$work/cache" LIBGL_ALWAYS_SOFTWARE=1
    cpu_share() {  # cpu_share EXTRA_ARGS...: CPU over wall of the still menu, after 3 s to settle
        "$game" --scene Menu --data-dir "$(mktemp -d -p "$work")" --windowed 1280x720 "$@" >/dev/null 2>&1 &
        local pid=$!
        sleep 3
        local t0 t1
        t0=$(awk '{ print $14 + $15 }' /proc/$pid/stat)
        sleep "$secs"
        t1=$(awk '{ print $14 + $15 }' /proc/$pid/stat)
        kill -TERM $pid; wait $pid 2>/dev/null || true
        echo "scale=3; ($t1 - $t0) / $(getconf CLK_TCK) / $secs" | bc
    }
    cpu_share > "$work/idle_still"
    cpu_share --screenshot "$work/shot.png" --after $((secs + 10)) > "$work/idle_every"
    for scene in Splash Menu GamePlay; do
        "$game" --scene $scene --data-dir "$(mktemp -d -p "$work")" --windowed 1280x720 \
            --screenshot "$work/shot.png" --after 1 >/dev/null 2>&1 || true  # fills the cache
        for i in 1 2 3 4 5; do
            t0=$(date +%s%N)
            HOMEDAY_FRAME_STATS="$work/stats.txt" "$game" --scene $scene --data-dir "$(mktemp -d -p "$work")" \
                --windowed 1280x720 --screenshot "$work/shot.png" --after 0.1 >/dev/null 2>&1 || true
            # wall ms, then the main thread's CPU ms by the first frame
            awk -v t0="$t0" '$1 == "first" { printf "%d %s\n", ($2 - t0) / 1000000, $7 }' "$work/stats.txt"
        done > "$work/runs_$scene"
        sort -n "$work/runs_$scene" | sed -n 3p | cut -d' ' -f1 > "$work/start_$scene"
        sort -g -k2 "$work/runs_$scene" | sed -n 3p | cut -d' ' -f2 > "$work/cpu_$scene"
    done
    exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$build" "$secs" --on-display "$work"
printf 'still menu, %s s          %s core (drawing every frame: %s core; target <= 0.1)\n' \
    "$secs" "$(cat "$work/idle_still")" "$(cat "$work/idle_every")"
printf 'start to first frame      Splash %s ms (target <= 150), Menu %s ms, GamePlay %s ms (target <= 200)\n' \
    "$(cat "$work/start_Splash")" "$(cat "$work/start_Menu")" "$(cat "$work/start_GamePlay")"
printf '  main thread CPU by then  Splash %s ms, Menu %s ms, GamePlay %s ms (load average %s)\n' \
    "$(cat "$work/cpu_Splash")" "$(cat "$work/cpu_Menu")" "$(cat "$work/cpu_GamePlay")" "$(cut -d' ' -f1-3 /proc/loadavg)"
