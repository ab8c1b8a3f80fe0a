#!/usr/bin/env bash
# A click on the title strip's close button ends the program at once, with status 0.
source "$(dirname "$0")/lib.sh"

start_xvfb
start_game

close_by_its_button
note "closed with status 0"
