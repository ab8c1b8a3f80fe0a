#!/usr/bin/env bash
# Under i3, a tiling manager: the fixed-size window floats, frameless, and a drag by the
# title strip moves it by exactly the pointer's displacement. Tiled on the user's
# command, the manager refuses every move: drags by the title strip and by the play
# area leave the window where it is, a cell still takes the ball and the close button
# ends the game.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board_lib.sh"

start_xvfb
start_tiling_wm
start_game

# drag_by X Y DX DY [floating]: press at a window point, move by DX,DY in 20 steps,
# release (a floating window once i3 has taken the drag), and wait until i3, which
# moves a floating window for the game, has let go of the pointer.
drag_by() {
    local gx gy gw gh
    read -r gx gy gw gh < <(window_geometry)
    pointer_to $((gx + $1)) $((gy + $2))
    pointer_down
    for _ in $(seq 1 20); do pointer_by $(($3 / 20)) $(($4 / 20)); done
    if [ -n "${5:-}" ]; then
        wait_until "$ANSWER_SECONDS" hold_taken "$gx" "$gy" -1 || fail "i3 did not move the floating window with the drag"
    fi
    pointer_up
    wait_for_pointer_free "$ANSWER_SECONDS" "a drag by $3,$4 from $1,$2"
}
moved_by() { read -r x1 y1 w h < <(window_geometry); [ "$((x1 - x0)) $((y1 - y0))" = "$1 $2" ]; }

read -r x0 y0 w h < <(window_geometry)
[ "$w $h" = "$WINDOW_SIZE" ] || fail "the floating window is ${w}x$h"
drag_by $(window_point strip) 100 60 floating
wait_until "$ANSWER_SECONDS" moved_by 100 60 || fail "floating, it moved by $((x1 - x0)),$((y1 - y0)), not 100,60"
note "floating at $x0,$y0, dragged to $x1,$y1"

i3-msg -q "[id=$GAME_WINDOW] floating disable"
tiled() { read -r x y w h < <(window_geometry); [ "$w" -gt "${WINDOW_SIZE% *}" ]; }
wait_until "$ANSWER_SECONDS" tiled || fail "i3 did not tile the window"
read -r x0 y0 w h < <(window_geometry)
drag_by $(window_point strip) 100 60
drag_by $(window_point playArea) -80 40

# The game answers the click after the drags' moves, each place it wanted on them asked
# for already: once the ball shows, the window has had every chance to go.
click_cell 4
wait_until "$ANSWER_SECONDS" board_is "....b...." || fail "the cell took no mark: the board is $(board_state)"
moved_by 0 0 || fail "the tiled window moved from $x0,$y0 to $x1,$y1"
note "tiled at $x0,$y0 (${w}x$h), the drags left it there; a cell took the ball"
close_by_its_button
note "closed with status 0"
