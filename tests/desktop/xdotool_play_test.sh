#!/bin/sh
# The desktop game played through its real window under Xvfb, by xdotool: relative mouse moves
# turn her a full circle and more, W walks her to a door, E opens it, Escape pauses and resumes,
# the mouse tilts the view onto an item and a left click picks it. The game plays
# xdotool_play.hds, which says when it is ready for each input and checks what it did; its
# screenshots of each step stay in OUT_DIR. Exit 77 (skipped) where Xvfb or xdotool is missing.
#   xdotool_play_test.sh HOMEDAY SCRIPT OUT_DIR
homeday=$1; script=$2; out=$3
for tool in xvfb-run xdotool; do
    if ! command -v $tool >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (tools/install-deps installs it), so the window cannot be driven here"
        exit 77
    fi
done
rm -rf "$out"; mkdir -p "$out/data"
# The window fills the virtual screen, so the pointer (which the game confines to its window
# while it is captured) is always over it, and with no window manager the keys go to the
# window under the pointer.
timeout 280 xvfb-run -a -s "-screen 0 1280x720x24" sh -c '
    homeday=$1; script=$2; out=$3
    cd "$out"
    "$homeday" --windowed 1280x720 --script "$script" --data-dir "$out/data" > "$out/game.out" 2>&1 &
    game=$!
    # The next "step NAME" the game prints, into $step; false once the script has ended or two
    # minutes passed. Not called in a subshell, so that the count of steps seen carries over.
    seen=0
    wait_step() {
        i=0
        while [ $i -lt 1200 ]; do
            n=$(grep -c "^step " "$out/game.out" 2>/dev/null)
            if [ "${n:-0}" -gt $seen ]; then
                seen=$((seen + 1))
                step=$(grep "^step " "$out/game.out" | sed -n "${seen}p" | cut -d" " -f2)
                return 0
            fi
            kill -0 $game 2>/dev/null || return 1
            sleep 0.1; i=$((i + 1))
        done
        return 1
    }
    # Relative moves in one xdotool run, in steps of 3 and 5 pixels by turns: SDL drops a raw
    # motion that repeats the one before within the same millisecond, which xdotool steps of
    # one size do now and then.
    glide() {  # $1 $2: pixels right and down (negative: left, up), multiples of 8, one of them 0
        dx=$1; dy=$2; moves=""; n=$(( (${dx#-} + ${dy#-}) / 8 ))
        sx=1; [ $dx -lt 0 ] && sx=-1; sy=1; [ $dy -lt 0 ] && sy=-1
        [ $dx -eq 0 ] && sx=0; [ $dy -eq 0 ] && sy=0
        while [ $n -gt 0 ]; do
            moves="$moves mousemove_relative -- $((3 * sx)) $((3 * sy)) sleep 0.004"
            moves="$moves mousemove_relative -- $((5 * sx)) $((5 * sy)) sleep 0.004"
            n=$((n - 1))
        done
        xdotool $moves
    }
    while wait_step; do
        case $step in
            turn) glide 800 0 ;;
            walk) xdotool keydown w ;;  # held until the door is offered
            stop-and-open) xdotool keyup w sleep 0.2 key e ;;
            escape) xdotool key Escape ;;
            look-down) glide 0 96 ;;
            click) xdotool mousedown 1 sleep 0.15 mouseup 1 ;;
            done) break ;;
        esac
    done
    wait $game; rc=$?
    grep -v "^info" "$out/game.out" | tail -5
    exit $rc
' sh "$homeday" "$script" "$out"
rc=$?
[ $rc -eq 124 ] && echo "the window run took too long (game output: $out/game.out)"
[ $rc -ne 0 ] && echo "screenshots of the steps done: $out"
exit $rc
