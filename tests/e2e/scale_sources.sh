#!/usr/bin/env bash
# The scale the window takes from each way a desktop states it, on one large screen: the
# resource database's Xft.dpi, XSETTINGS as gnome-settings-daemon serves them, and
# GDK_SCALE, which overrides both; XSETTINGS come before the resource database. At each
# the window has the scaled size, centred, and its close button (at its scaled place)
# ends the game. A scale below 1 or too large for the screen is bounded, and said in one
# line on standard error.
SCREEN_W=${SCREEN_W:-2560} SCREEN_H=${SCREEN_H:-1600}
source "$(dirname "$0")/lib.sh"
need_tools xrdb xsettingsd

start_xvfb

# check_case SCALE [SOURCE VALUE]...: the game started with every SOURCE (xrdb: a
# resource line; xsettings: the settings, lines; gdk-scale: GDK_SCALE) is its design's
# size times SCALE.
check_case() {
    local size said=()
    E2E_SCALE=$1
    size=$(scaled $WINDOW_SIZE)
    shift
    while [ $# -gt 0 ]; do
        case $1 in
            xrdb) echo "$2" | xrdb -merge ;;
            xsettings) start_xsettings "$2" ;;
            gdk-scale) export GDK_SCALE=$2 ;;
            *) fail "no scale source $1" ;;
        esac
        said+=("$1 \"${2//$'\n'/, }\"")
        shift 2
    done
    local case_name=nothing one
    for one in "${said[@]}"; do
        [ "$case_name" = nothing ] && case_name=$one || case_name+=" and $one"
    done
    note "$case_name: the window should be ${size/ / x }"
    start_game
    unset GDK_SCALE
    expect_start_window
    close_by_its_button "$case_name"

    # Nothing of this case is left for the next.
    xrdb -remove
    if [ -n "$XSETTINGS_PID" ]; then
        kill "$XSETTINGS_PID"
        wait "$XSETTINGS_PID" 2>/dev/null || true
        XSETTINGS_PID=""
    fi
}

#          SCALE SOURCES
check_case 1
check_case 2 xrdb 'Xft.dpi: 192'
check_case 1.5 xrdb 'Xft.dpi: 144'
check_case 2 xsettings $'Xft/DPI 196608\nGdk/WindowScalingFactor 2\nGdk/UnscaledDPI 98304'
check_case 1.5 xsettings 'Xft/DPI 147456'
check_case 2 gdk-scale 2
check_case 1 xrdb 'Xft.dpi: 192' gdk-scale 1
check_case 1 xrdb 'Xft.dpi: 192' xsettings $'Xft/DPI 98304\nGdk/WindowScalingFactor 1'
# Xfce's window scaling: the factor times the dpi it serves unscaled.
check_case 2 xsettings $'Xft/DPI 98304\nGdk/WindowScalingFactor 2'

# expect_one_note PATTERN: the game said one line on standard error, matching PATTERN.
expect_one_note() {
    [ "$(wc -l <"$E2E_TMP/game.log")" = 1 ] && grep -q "$1" "$E2E_TMP/game.log" ||
        fail "the game said: $(cat "$E2E_TMP/game.log")"
    note "said: $(cat "$E2E_TMP/game.log")"
}
# Out of bounds: at most the largest whole scale that fits 2560 x 1600, at least 1.
check_case 6 xsettings $'Xft/DPI 98304\nGdk/WindowScalingFactor 100'
expect_one_note 'Gdk/WindowScalingFactor 100 .*scale 6$'
check_case 6 xrdb 'Xft.dpi: 1e5'
expect_one_note 'Xft.dpi 1e5 .*scale 6$'
check_case 1 gdk-scale 1e-9
expect_one_note 'GDK_SCALE=1e-9 .*scale 1$'
check_case 1 xrdb 'Xft.dpi: 0.001'
expect_one_note 'Xft.dpi 0.001 .*scale 1$'
check_case 1 xrdb 'Xft.dpi: 72'
expect_one_note 'Xft.dpi 72 .*scale 1$'
