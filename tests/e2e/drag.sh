#!/usr/bin/env bash
# Dragging the window by its title strip follows the pointer exactly, however fast the
# moves come: a burst of 100 small moves takes the window as far as the pointer went,
# and the point pressed is still under the pointer. With --wm, under openbox, which
# also moves the window once itself first (a move by someone else the form takes in).
# --from title or --from play-area presses on the title or on a bare spot of the
# play area instead of the strip. With --tremble, the pointer then trembles a pixel
# aside and back before the release, both moves read by the game in one go, and the
# window stays under it. With
# --edges, drags far past each corner of the screen afterwards and notes where the
# desktop let the window go (asserting nothing: each manager has its own rules).
# The pointer is the one the game's X server reports: a nested compositor passes the
# seat's moves on with its own acceleration, and draws its cursor there.
source "$(dirname "$0")/lib.sh"

wm="" edges="" tremble=""
press_x=150 press_y=8
while [ $# -gt 0 ]; do
    case $1 in
        --wm) wm=1 ;;
        --edges) edges=1 ;;
        --tremble) tremble=1 ;;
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
# The press point on the screen, at the scale; the pointer's moves are screen pixels.
read -r press_x press_y < <(scaled "$press_x" "$press_y")
read -r x0 y0 w h < <(window_geometry)
pointer_to $((x0 + press_x)) $((y0 + press_y))
sleep 0.1
read -r px0 py0 < <(game_pointer_place)
pointer_down
for _ in $(seq 1 50); do pointer_by 3 2; done
for _ in $(seq 1 50); do pointer_by -1 1; done
sleep 0.3
if [ -n "$tremble" ]; then
    # The game is held for the moment of each tremble, as a busy one is, so that it
    # reads both moves together.
    for _ in 1 2 3; do
        kill -STOP "$GAME_PID"
        seat xdotool mousemove_relative -- 1 0 mousemove_relative -- -1 0
        sleep 0.05
        kill -CONT "$GAME_PID"
        sleep 0.1
    done
    sleep 0.2
fi
pointer_up
sleep 0.3
# A compositor that moved the window itself (a drag handed to it) held the pointer
# meanwhile, and its XWayland learns where it is with the next move.
if [ -n "$E2E_SEAT_DISPLAY" ]; then
    pointer_by 1 0
    pointer_by -1 0
    sleep 0.1
fi

read -r x1 y1 w h < <(window_geometry)
read -r px1 py1 < <(game_pointer_place)
note "moved from $x0,$y0 to $x1,$y1; the pointer from $px0,$py0 to $px1,$py1 (on the seat by 100,150)"
# On the game's own server the pointer went exactly where it was sent; a nested
# compositor moves its own by the seat's moves as it sees fit (nested mutter at scale 2
# was measured taking it by 87,163 for 100,150), but some way along them.
if [ -z "$E2E_SEAT_DISPLAY" ]; then
    [ "$((px1 - px0)) $((py1 - py0))" = "100 150" ] || fail "the pointer moved by $((px1 - px0)),$((py1 - py0))"
else
    [ $((px1 - px0)) -ge 50 ] && [ $((py1 - py0)) -ge 75 ] ||
        fail "the compositor took the pointer by $((px1 - px0)),$((py1 - py0)) for a move by 100,150"
fi
[ "$((x1 - x0)) $((y1 - y0))" = "$((px1 - px0)) $((py1 - py0))" ] ||
    fail "moved by $((x1 - x0)),$((y1 - y0)), not $((px1 - px0)),$((py1 - py0))"
[ "$((px1 - x1)) $((py1 - y1))" = "$((px0 - x0)) $((py0 - y0))" ] ||
    fail "the pointer is at $((px1 - x1)),$((py1 - y1)) of the window, not $((px0 - x0)),$((py0 - y0))"

# drag_by DX DY: from the press point, in 40 steps, and where the window went.
drag_by() {
    local gx gy gw gh
    read -r gx gy gw gh < <(window_geometry)
    pointer_to $((gx + press_x)) $((gy + press_y))
    sleep 0.1
    pointer_down
    for _ in $(seq 1 40); do pointer_by $(($1 / 40)) $(($2 / 40)); done
    sleep 0.3
    pointer_up
    sleep 0.3
    read -r gx gy gw gh < <(window_geometry)
    echo "$gx,$gy"
}
if [ -n "$edges" ]; then
    top_left=$(drag_by -4000 -4000)
    note "dragged past the top-left corner, the window stopped at $top_left"
    bottom_right=$(drag_by 8000 8000)
    note "dragged past the bottom-right corner, the window stopped at $bottom_right on $SCREEN_W x $SCREEN_H"
    # These desktops move the window for the game as they move their own windows, and
    # let it go past the left, right and bottom edges.
    case ${E2E_DESKTOP:-xvfb} in
        mutter-* | kwin-*)
            [ "${top_left%,*}" -lt 0 ] || fail "the window stopped at the left edge ($top_left)"
            [ $((${bottom_right%,*} + w)) -gt "$SCREEN_W" ] || fail "the window stopped at the right edge ($bottom_right)"
            [ $((${bottom_right#*,} + h)) -gt "$SCREEN_H" ] || fail "the window stopped at the bottom edge ($bottom_right)"
            ;;
    esac
    # Back into the middle by the title strip; the board and the close button still work.
    read -r gx gy gw gh < <(window_geometry)
    drag_by $((SCREEN_W / 2 - gx - w / 2)) $((SCREEN_H / 2 - gy - h / 2)) >/dev/null
    source "$(dirname "$0")/board_lib.sh"
    click_cell 4
    wait_until 2 board_has_ball || fail "after the drags a click on the board left $(board_state)"
    click_in_window 231 8
    wait_for_exit 5
    [ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
fi
