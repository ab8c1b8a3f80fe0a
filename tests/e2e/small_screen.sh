#!/usr/bin/env bash
# On a screen smaller than the window (200 x 150) the title strip and both of its buttons
# are on screen, and the close button ends the game.
SCREEN_W=200 SCREEN_H=150
source "$(dirname "$0")/lib.sh"

start_xvfb
start_game
read -r x y w h < <(window_geometry)
note "the window is at $x,$y"
# The minimise button spans 206..219 and the close button 224..237 of the window's width.
[ "$y" -ge 0 ] || fail "the title strip is above the screen (y $y)"
[ $((x + 206)) -ge 0 ] && [ $((x + 238)) -le 200 ] || fail "a title-strip button is off screen (x $x)"
close_by_its_button
