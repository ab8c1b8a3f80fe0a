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
# The pointer is the seat's, which a person moves and sees: a nested compositor's own,
# shown 1:1 (its XWayland has it only to a pixel at scale 2, and after a drag the
# compositor moved learns of it only with a later move).
source "$(dirname "$0")/lib.sh"

wm="" edges="" tremble=""
read -r press_x press_y < <(window_point strip)
while [ $# -gt 0 ]; do
    case $1 in
        --wm) wm=1 ;;
        --edges) edges=1 ;;
        --tremble) tremble=1 ;;
        --from)
            shift
            case $1 in
                strip) ;;
                title) read -r press_x press_y < <(window_point titleStart) ;;
                play-area) read -r press_x press_y < <(window_point playArea) ;;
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
    wait_until "$ANSWER_SECONDS" sh -c '[ "$(xwininfo -id '"$GAME_WINDOW"' | awk "/Absolute upper-left X/ { print \$NF }")" = 100 ]' ||
        fail "openbox did not move the window"
fi
# The press point on the screen, at the scale; the pointer's moves are screen pixels.
read -r press_x press_y < <(scaled "$press_x" "$press_y")
read -r x0 y0 w h < <(window_geometry)
pointer_to $((x0 + press_x)) $((y0 + press_y))
# seat_pointer_place: "X Y" of the pointer on the seat.
seat_pointer_place() {
    local X Y SCREEN WINDOW
    eval "$(seat xdotool getmouselocation --shell)"
    echo "$X $Y"
}
read -r px0 py0 < <(seat_pointer_place)
manager_moves=""
[ -n "$wm" ] || [ "$E2E_DESKTOP" != xvfb ] && manager_moves=1
# release: the button let go. A nested compositor that holds the drag tells its XWayland
# nothing of the release (whose pointer keeps the button down until the next press):
# only a manager on the game's own server is waited for here.
release() {
    if [ -n "$E2E_SEAT_DISPLAY" ] && [ -n "$manager_moves" ]; then
        seat xdotool mouseup 1
    else
        pointer_up
    fi
}
pointer_down
for _ in $(seq 1 50); do pointer_by 3 2; done
for _ in $(seq 1 50); do pointer_by -1 1; done
if [ -n "$manager_moves" ]; then
    wait_until "$ANSWER_SECONDS" hold_taken "$x0" "$y0" -1 || fail "the window did not move with the drag before the release"
fi
if [ -n "$tremble" ]; then
    # The game is held for the moment of each tremble, as a busy one is, so that it
    # reads both moves together: it is stopped before the first, both are made on the
    # server while it is (each waits until the pointer has gone), and it is let go until
    # it is back asleep waiting for events, both read.
    game_is() { [ "$(awk '{ print $3 }' "/proc/$GAME_PID/stat")" = "$1" ]; }
    for _ in 1 2 3; do
        kill -STOP "$GAME_PID"
        wait_until "$ANSWER_SECONDS" game_is T || fail "the game did not stop"
        seat xdotool mousemove_relative --sync -- 1 0 mousemove_relative --sync -- -1 0
        kill -CONT "$GAME_PID"
        wait_until "$ANSWER_SECONDS" game_is S || fail "the game did not go back to waiting after the tremble"
    done
fi
release

# drag_fault: what is wrong with the window's and the pointer's places, or nothing once
# the window has come to rest under the pointer, which has gone all the way.
drag_fault() {
    local x1 y1 w h px1 py1
    read -r x1 y1 w h < <(window_geometry)
    read -r px1 py1 < <(seat_pointer_place)
    [ "$((px1 - px0)) $((py1 - py0))" = "100 150" ] || { echo "the pointer moved by $((px1 - px0)),$((py1 - py0))"; return; }
    [ "$((x1 - x0)) $((y1 - y0))" = "$((px1 - px0)) $((py1 - py0))" ] ||
        { echo "moved by $((x1 - x0)),$((y1 - y0)), not $((px1 - px0)),$((py1 - py0))"; return; }
    [ "$((px1 - x1)) $((py1 - y1))" = "$((px0 - x0)) $((py0 - y0))" ] ||
        echo "the pointer is at $((px1 - x1)),$((py1 - y1)) of the window, not $((px0 - x0)),$((py0 - y0))"
}
dragged_along() { [ -z "$(drag_fault)" ]; }
wait_until "$ANSWER_SECONDS" dragged_along || fail "$(drag_fault)"
read -r x1 y1 w h < <(window_geometry)
read -r px1 py1 < <(seat_pointer_place)
note "moved from $x0,$y0 to $x1,$y1; the pointer from $px0,$py0 to $px1,$py1 (on the seat by 100,150)"

# drag_by DX DY: from the press point, in 40 steps, and where the window went once the
# desktop has let go of it (the desktops that run these move the window for the game).
drag_by() {
    local gx gy gw gh
    read -r gx gy gw gh < <(window_geometry)
    pointer_to $((gx + press_x)) $((gy + press_y))
    pointer_down
    for _ in $(seq 1 40); do pointer_by $(($1 / 40)) $(($2 / 40)); done
    local nudge=$(($1 > 0 ? -1 : 1))
    wait_until "$ANSWER_SECONDS" hold_taken "$gx" "$gy" "$nudge" ||
        fail "the window at $gx,$gy did not move with a drag by $1,$2 before the release"
    release
    if [ -z "$E2E_SEAT_DISPLAY" ]; then
        wait_for_pointer_free "$ANSWER_SECONDS" "a drag by $1,$2"
    else
        # A nested compositor tells its XWayland where the pointer went only with a move
        # after it has taken the release: away from the edge the drag went to and back,
        # again until the XWayland has it.
        wait_until "$ANSWER_SECONDS" let_go_nudged "$gx" "$gy" "$1" "$2" "$nudge" ||
            fail "after a drag by $1,$2 the pointer is at $(game_pointer_place), the window at $(window_geometry)"
    fi
    read -r gx gy gw gh < <(window_geometry)
    echo "$gx,$gy"
}
# let_go_after X Y DX DY: a nested compositor has let go of the window dragged from X,Y
# by DX,DY, as its XWayland sees it: the pointer in the corner the drag ran into, or on
# the window at the press point with the window at least half the way along (before,
# XWayland had the pointer where the drag began). The nudge back at scale 2 may leave
# the pointer a pixel off, as in pointer_to.
let_go_after() {
    local gx gy gw gh px py
    read -r gx gy gw gh < <(window_geometry)
    read -r px py < <(game_pointer_place)
    if [ "${3#-}" -ge "$SCREEN_W" ] && [ "${4#-}" -ge "$SCREEN_H" ]; then
        near "$px" $(($3 > 0 ? SCREEN_W - 1 : 0)) && near "$py" $(($4 > 0 ? SCREEN_H - 1 : 0))
    else
        near $((px - gx)) "$press_x" && near $((py - gy)) "$press_y" &&
            [ $((2 * (gx - $1) * $3)) -ge $(($3 * $3)) ] && [ $((2 * (gy - $2) * $4)) -ge $(($4 * $4)) ]
    fi
}
# let_go_nudged X Y DX DY NUDGE: let_go_after X Y DX DY, or the pointer nudged by NUDGE
# pixels across and back.
let_go_nudged() {
    let_go_after "$1" "$2" "$3" "$4" && return 0
    pointer_by "$5" 0
    pointer_by $((-$5)) 0
    return 1
}
near() { [ $(($1 - $2)) -ge -1 ] && [ $(($1 - $2)) -le 1 ]; }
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
    wait_until "$ANSWER_SECONDS" board_has_ball || fail "after the drags a click on the board left $(board_state)"
    close_by_its_button
fi
