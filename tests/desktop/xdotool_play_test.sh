#!/bin/sh
# The desktop game played through its real window under Xvfb, by xdotool: relative mouse moves
# turn her a full circle and more, W walks her to a door, E opens it, Escape pauses and resumes,
# the mouse tilts the view onto an item and a left click picks it. The game plays
# xdotool_play.hds, which says when it is ready for each input and checks what it did; its
# screenshots of each step stay in OUT_DIR.
#   xdotool_play_test.sh HOMEDAY SCRIPT OUT_DIR
homeday=$1; script=$2; out=$3
for tool in xvfb-run xdotool; do
    if ! command -v $tool >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (tools/install-deps installs it), so the window cannot be driven here"
        exit 77
    fi
done
rm -rf "$out"; mkdir -p "$out/data"
exec timeout 300 xvfb-run -a -s "-screen 0 1280x720x24" sh -c '
    homeday=$1; script=$2; out=$3
    cd "$out"
    "$homeday" --windowed 1280x720 --script "$script" --data-dir "$out/data" > "$out/game.out" 2>&1 &
    game=$!
    # The next "step NAME" the game prints, into $step; a failure once the script has ended or
    # 60 s passed. Not called in a subshell, so that the count of steps seen carries over.
    seen=0
    wait_step() {
        i=0
        while [ $i -lt 600 ]; do
            n=$(grep -c "^step " "$out/game.out" 2>/dev/null)
            if [ "${n:-0}" -gt $seen ]; then
                seen=$((seen + 1))
                step=$(grep "^step " "$out/game.out" | sed -n "${seen}p" | cut -d" " -f2)
                return 0
            fi
            grep -q "^script passed\|expectation failed\|script error" "$out/game.out" && return 1
            sleep 0.1; i=$((i + 1))
        done
        return 1
    }
    # One xdotool run a move: a run that ends takes its pointer back with it here. Steps of 4
    # pixels stay below the pointer acceleration of the X server, so pixels are pixels.
    turn() {  # $1 pixels to the right (negative: to the left)
        left=$1; step=4; [ $left -lt 0 ] && step=-4; moves=""
        while [ $left -ne 0 ]; do moves="$moves mousemove_relative -- $step 0 sleep 0.004"; left=$((left - step)); done
        xdotool $moves sleep 0.3
    }
    win=""
    i=0
    while [ -z "$win" ] && [ $i -lt 300 ]; do win=$(xdotool search --name Homeday 2>/dev/null | head -1); sleep 0.2; i=$((i + 1)); done
    # No window manager runs here: the keys go to the window under the pointer.
    xdotool mousemove 640 360 sleep 0.1
    while wait_step; do
        case $step in
            turn) turn 2400; xdotool mousedown 3 sleep 0.5 mouseup 3 sleep 0.2 ;;  # the right button: done
            walk-and-open) xdotool keydown w sleep 1 keyup w sleep 0.3 key e sleep 0.3 ;;
            pause) xdotool key Escape sleep 0.2 ;;
            resume) xdotool key Escape sleep 0.2 ;;
            look-down) moves=""; for i in $(seq 1 50); do moves="$moves mousemove_relative -- 0 4 sleep 0.01"; done
                       xdotool $moves sleep 0.3 ;;
            click) xdotool mousedown 1 sleep 0.15 mouseup 1 sleep 0.2 ;;
            done) break ;;
        esac
    done
    wait $game; rc=$?
    cat "$out/game.out" | grep -v "^info" | tail -5
    exit $rc
' sh "$homeday" "$script" "$out"
