# Looking at and clicking on a window drawn at a scale, for the DPI scenarios. Source
# after lib.sh and board_lib.sh. Places are given as on the 96-dpi window (board_lib's
# cell_middle, lib.sh's window_point) and taken to the pixel that shows the same
# point at SCALE (the DPI / 96).
SCALE=${SCALE:-1}

# at_scale V: the pixel at SCALE covering the middle of pixel V of the 96-dpi window.
at_scale() { awk -v v="$1" -v s="$SCALE" 'BEGIN { printf "%d", (v + 0.5) * s }'; }

# size_at_dpi DPI: "W H" of the window at DPI.
size_at_dpi() { local w h; read -r w h <<<"$WINDOW_SIZE"; echo $((w * $1 / 96)) $((h * $1 / 96)); }

click_scaled() { click_in_window "$(at_scale "$1")" "$(at_scale "$2")" "${3:-1}"; }

# scaled_board_state: board_lib's board_state on the window at SCALE, read at the nine
# cells' middles.
scaled_board_state() {
    local gx gy gw gh i cx cy format=""
    read -r gx gy gw gh < <(window_geometry)
    for i in 0 1 2 3 4 5 6 7 8; do
        read -r cx cy < <(cell_middle "$i")
        format+="%[fx:int(255*p{$(at_scale "$cx"),$(at_scale "$cy")}.r)] "
        format+="%[fx:int(255*p{$(at_scale "$cx"),$(at_scale "$cy")}.g)] "
        format+="%[fx:int(255*p{$(at_scale "$cx"),$(at_scale "$cy")}.b)] "
    done
    import -window root -crop "${gw}x${gh}+${gx}+${gy}" +repage -format "$format" info:- |
        awk '{
            s = ""
            for (i = 1; i < NF; i += 3) {
                if ($i < 60 && $(i + 1) < 60 && $(i + 2) < 60) s = s "x"
                else if ($i > 150 && $(i + 1) > 150 && $(i + 2) < 170) s = s "b"
                else s = s "."
            }
            print s
        }'
}
scaled_board_is() { [ "$(scaled_board_state)" = "$1" ]; }
# ball_in_the_middle: the ball in the middle cell, whatever else (on a loaded machine a
# look after a click there may come after the computer's answer).
ball_in_the_middle() { [ "$(scaled_board_state | cut -c5)" = b ]; }
scaled_crosses_more_than() { [ "$(count_letter "$(scaled_board_state)" x)" -gt "$1" ]; }

# send_dpi_change DPI LEFT TOP WIDTH HEIGHT: what Windows sends the window when it moves
# to a monitor of that DPI, with the rectangle it suggests. KELVORU_SEND_DPI_CHANGE names
# the tool; it returns once the window has handled the message.
send_dpi_change() {
    [ -f "${KELVORU_SEND_DPI_CHANGE:-}" ] || fail "KELVORU_SEND_DPI_CHANGE does not name send_dpi_change.exe"
    wine "$KELVORU_SEND_DPI_CHANGE" "$@" >>"$E2E_TMP/send.log" 2>&1 ||
        fail "send_dpi_change $*: $(cat "$E2E_TMP/send.log")"
}

# shows_as PICTURE: the window shows PICTURE (a window screenshot) in every pixel but
# the face's, which a timer changes every 4 s (its 32 x 32 at 103,25 on the 96-dpi window).
shows_as() {
    local face
    face="rectangle $(at_scale 103),$(at_scale 25) $(($(at_scale 135) - 1)),$(($(at_scale 57) - 1))"
    window_screenshot "$E2E_TMP/now.png"
    convert "$E2E_TMP/now.png" -fill black -draw "$face" "$E2E_TMP/now-masked.png"
    convert "$1" -fill black -draw "$face" "$E2E_TMP/then-masked.png"
    [ "$(differing_pixels "$E2E_TMP/now-masked.png" "$E2E_TMP/then-masked.png")" = 0 ]
}

geometry_is() { [ "$(window_geometry)" = "$1" ]; }

# expect_reference_outside_text SCALE: within 5 s the window shows the Linux renderer's
# start screen at SCALE (a whole number) in every pixel where no text is drawn (see
# compare_start_screen.py); a window that does not is kept in E2E_KEEP (or /tmp).
expect_reference_outside_text() {
    [ -x "${KELVORU_RENDER_START:-}" ] ||
        fail "KELVORU_RENDER_START does not name the Linux renderer (configure with -DKELVORU_LINUX_BUILD=...)"
    "$KELVORU_RENDER_START" "$E2E_TMP/reference.png" "$1"
    compare_outside_text() {
        window_screenshot "$E2E_TMP/window.png"
        python3 "$(dirname "${BASH_SOURCE[0]}")/compare_start_screen.py" "$E2E_TMP/window.png" \
            "$E2E_TMP/reference.png" "$(dirname "${BASH_SOURCE[0]}")/../../assets/background.jpg" "$1" \
            >"$E2E_TMP/comparison.txt"
    }
    if ! wait_until "$ANSWER_SECONDS" compare_outside_text "$1"; then
        cp "$E2E_TMP/window.png" "${E2E_KEEP:-/tmp}/kelvoru-wine-window-scale$1.png" 2>/dev/null || true
        cat "$E2E_TMP/comparison.txt" >&2
        fail "the window differs from the reference picture at scale $1 outside the text"
    fi
    note "$(cat "$E2E_TMP/comparison.txt")"
}
