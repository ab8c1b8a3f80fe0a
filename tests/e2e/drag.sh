#!/usr/bin/env bash
# Dragging the window by its title strip follows the pointer exactly, however fast the
# moves come: a burst of 100 small moves takes the window as far as the pointer went,
# and the point pressed is still under the pointer. With --wm, under openbox, which
# also moves the window once itself first (a move by someone else the form takes in).
# --from title or --from play-area presses on the title or on a bare spot of the
# play area instead of the strip.
source "$(dirname "$0")/lib.sh"

wm=""
press_x=150 press_y=8
while [ $# -gt 0 ]; do
    case $1 in
        --wm) wm=1 ;;
        --from)
            shift
            case $1 in
                strip) ;;
                title) press_x=30 press_y=8 ;;
                play-area) press_x=230 press_y=150 ;;
                *) fail "no drag surface $1" ;;
            esac
            ;;
        *) fail "unknown argument $1" ;;
    esac
    shift
done

start_xvfb
[ -n "$wm" ] && start_window_manager
start_game

if [ -n "$wm" ]; then
    xdotool windowmove "$GAME_WINDOW" 100 120
    wait_until 3 sh -c '[ "$(xwininfo -id '"$GAME_WINDOW"' | awk "/Absolute upper-left X/ { print \$NF }")" = 100 ]' ||
        fail "openbox did not move the window"
fi
read -r x0 y0 w h < <(window_geometry)
xdotool mousemove $((x0 + press_x)) $((y0 + press_y))
sleep 0.1
xdotool mousedown 1
for _ in $(seq 1 50); do xdotool mousemove_relative -- 3 2; done
for _ in $(seq 1 50); do xdotool mousemove_relative -- -1 1; done
sleep 0.3
xdotool mouseup 1
sleep 0.3

read -r x1 y1 w h < <(window_geometry)
note "moved from $x0,$y0 to $x1,$y1"
[ "$((x1 - x0)) $((y1 - y0))" = "100 150" ] || fail "moved by $((x1 - x0)),$((y1 - y0)), not 100,150"
eval "$(xdotool getmouselocation --shell)"
[ "$((X - x1)) $((Y - y1))" = "$press_x $press_y" ] ||
    fail "the pointer is at $((X - x1)),$((Y - y1)) of the window, not $press_x,$press_y"
