#!/usr/bin/env bash
# A desktop whose colours are not the classic ones (a prefix of the scenario's own with
# its window text red and its button text blue): the labels in the system's colours,
# the names in window text and the scores and status line in button text, are drawn in
# the desktop's; the labels of colours of their own keep them.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/board_lib.sh"

start_xvfb
for colour in 'WindowText=200 0 0' 'ButtonText=0 0 200'; do
    DISPLAY="" wine reg add 'HKCU\Control Panel\Colors' /v "${colour%%=*}" /t REG_SZ /d "${colour#*=}" /f \
        >>"$E2E_TMP/reg.log" 2>&1 || fail "cannot set ${colour%%=*}: $(cat "$E2E_TMP/reg.log")"
done
wineserver -w
start_game

red='r > 150 && g < 60 && b < 60'
blue='r < 60 && g < 60 && b > 150'
# matching NAME X Y W H CONDITION: how many pixels of that part of the window match (cut to
# the window).
matching() {
    window_crop "$E2E_TMP/$1.png" "$2" "$3" "$4" "$5"
    pixels_like "$E2E_TMP/$1.png" "$6"
}
expect_some() {
    local n
    n=$(matching "$@")
    [ "$n" -gt 20 ] || fail "$1: $n pixels of the desktop's colour"
}
expect_none() {
    local n
    n=$(matching "$@")
    [ "$n" = 0 ] || fail "$1: $n pixels of the desktop's colour"
}
expect_some "the player's name" $(window_rect lblNPiop) "$red"
expect_some "the computer's name" $(window_rect lblNComp) "$red"
expect_some "the player's score" $(window_rect lbl1) "$blue"
expect_some "the computer's score" $(window_rect lbl2) "$blue"
expect_some "the status line" $(window_rect lblStatus) "$blue"
expect_none "the title" $(window_rect lblVer) "$red"
expect_none "About" $(window_rect Label1) "$blue"

close_by_its_button
