#!/usr/bin/env bash
# Under a window manager that keeps windows where it wants them, the game's idea of its
# place follows the manager's. With --refuse every move is refused: drags by the title
# strip and by the play area leave the window where it was, and afterwards a cell takes
# the ball and the close button ends the game. With --clamp the manager stops the window
# at the screen's edge: the window stays there and clicks still land.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/board_lib.sh"

mode=${1:---refuse}
start_xvfb
start_strict_wm "${mode#--}"
start_game

# drag_from X Y DX DY: press at a window point, move by DX,DY in 20 steps, release.
drag_from() {
    local gx gy gw gh started
    read -r gx gy gw gh < <(window_geometry)
    pointer_to $((gx + $1)) $((gy + $2))
    started=$EPOCHREALTIME
    pointer_down
    for _ in $(seq 1 20); do pointer_by $(($3 / 20)) $(($4 / 20)); done
    pointer_up
    note "dragged from $1,$2 by $3,$4 in $(since "$started") ms"
}
window_at() { read -r x1 y1 w h < <(window_geometry); [ "$x1 $y1" = "$1 $2" ]; }

read -r x0 y0 w h < <(window_geometry)
case $mode in
    --refuse)
        drag_from $(window_point strip) 100 60
        drag_from $(window_point playArea) -80 40
        at="$x0 $y0" kept="the window stayed at $x0,$y0"
        ;;
    --clamp)
        drag_from $(window_point strip) -600 40
        at="0 $((y0 + 40))" kept="the window stopped at the screen's edge, at 0,$((y0 + 40))"
        wait_until "$ANSWER_SECONDS" window_at $at || fail "the clamped window is at $x1,$y1, not 0,$((y0 + 40))"
        ;;
    *) fail "unknown mode $mode" ;;
esac

# The game answers the click after the drags' moves, each place it wanted on them asked
# for already: once the ball shows, the window has had every chance to go.
click_cell 4
wait_until "$ANSWER_SECONDS" board_is "....b...." || fail "the cell took no mark: the board is $(board_state)"
note "a cell took the ball"
window_at $at || fail "the window went from ${at/ /,} to $x1,$y1"
note "$kept"
[ "$w $h" = "$WINDOW_SIZE" ] || fail "the window is ${w}x$h"

close_by_its_button
note "closed with status 0"
