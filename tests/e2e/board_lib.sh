# Reading the board, the labels and the face off the screen, for the play scenarios.
# Source after lib.sh. Places are window pixels of the 96-dpi layout, multiplied by
# E2E_SCALE on the screen, from the table of the window's points (lib.sh).

# cell_middle I: "X Y" of cell I's middle, in window pixels.
cell_middle() { window_point "Img($1)"; }

# cells_rect: "X Y W H" of the least rectangle holding the nine cells.
cells_rect() {
    local i x y w h x0=1000000 y0=1000000 x1=0 y1=0
    for i in 0 1 2 3 4 5 6 7 8; do
        read -r x y w h < <(window_rect "Img($i)")
        x0=$((x < x0 ? x : x0)) y0=$((y < y0 ? y : y0))
        x1=$((x + w > x1 ? x + w : x1)) y1=$((y + h > y1 ? y + h : y1))
    done
    echo "$x0 $y0 $((x1 - x0)) $((y1 - y0))"
}

# scores_rect: "X Y W H" of the row holding both scores.
scores_rect() {
    local x y w h ww wh
    read -r x y w h < <(window_rect lbl1)
    read -r ww wh <<<"$WINDOW_SIZE"
    echo "$x $y $((ww - x)) $h"
}

# window_crop FILE X Y W H: a part of the window, in window pixels, cut to the window.
window_crop() {
    local gx gy gw gh x y w h ww wh
    read -r gx gy gw gh < <(window_geometry)
    read -r ww wh <<<"$WINDOW_SIZE"
    w=$(($2 + $4 > ww ? ww - $2 : $4)) h=$(($3 + $5 > wh ? wh - $3 : $5))
    read -r x y w h < <(scaled_rect "$2" "$3" "$w" "$h")
    look -crop "${w}x$h+$((gx + x))+$((gy + y))" +repage "$1"
}

# board_state: nine letters, row by row: b the player's ball, x the computer's cross, . empty.
# A cell's middle is black on the cross and pale yellow-green on the ball.
board_state() {
    local gx gy gw gh x y w h i mx my probes="" middles=() points=()
    read -r gx gy gw gh < <(window_geometry)
    if [ -x "${KELVORU_SCREEN_PIXELS:-}" ]; then
        # The nine pixels alone: a look quick enough to see the ball alone in the second
        # before the computer's cross, on a loaded machine too.
        for i in 0 1 2 3 4 5 6 7 8; do middles+=($(cell_middle "$i")); done
        read -r -a middles < <(scaled "${middles[@]}")
        for ((i = 0; i < 18; i += 2)); do points+=($((gx + middles[i])) $((gy + middles[i + 1]))); done
        screen_colours "${points[@]}" | board_letters
        return
    fi
    read -r x y w h < <(scaled_rect $(cells_rect))
    # Each cell's middle (cell_middle's, at the scale), measured from the crop's corner:
    # only those nine pixels are read out.
    for i in 0 1 2 3 4 5 6 7 8; do
        read -r mx my < <(scaled $(cell_middle "$i"))
        mx=$((mx - x)) my=$((my - y))
        probes+="%[fx:int(255*p{$mx,$my}.r+0.5)] %[fx:int(255*p{$mx,$my}.g+0.5)] %[fx:int(255*p{$mx,$my}.b+0.5)]\n"
    done
    look -crop "${w}x$h+$((gx + x))+$((gy + y))" +repage -format "$probes" info:- | board_letters
}
# board_letters: board_state's letters from the nine cells' "R G B" lines.
board_letters() {
    awk '
        {
            if ($1 < 60 && $2 < 60 && $3 < 60) s = s "x"
            else if ($1 > 150 && $2 > 150 && $3 < 170) s = s "b"
            else s = s "."
        }
        END { print s }'
}

count_letter() { local s=$1; s=${s//[^$2]/}; echo ${#s}; }

# pixels_like FILE 'AWK-CONDITION on r g b': how many pixels of a picture match.
pixels_like() {
    convert "$1" -depth 8 txt:- |
        awk -F'[(),: ]+' -v cond="$2" 'NR > 1 { r = $3; g = $4; b = $5; if ('"$2"') n++ } END { print n + 0 }'
}

# new_is_live: "New" shows in its pink, not greyed.
new_is_live() {
    window_crop "$E2E_TMP/new.png" $(window_rect cmd1)
    [ "$(pixels_like "$E2E_TMP/new.png" 'r > 220 && g > 90 && g < 170 && b > 220')" -gt 20 ]
}

# How long a scenario waits for the about screen's flight out or back: a hundred of the
# game's timer ticks, each drawn, about a second on a quiet machine and measured at 6 to
# 7 s in the sanitizer build under load. A backstop only.
FLIGHT_SECONDS=40

# about_screen_shown: the address (light blue) and "Назад" (pale green) are on screen.
about_screen_shown() {
    window_crop "$E2E_TMP/url.png" $(window_rect Url)
    window_crop "$E2E_TMP/back.png" $(window_rect Back)
    [ "$(pixels_like "$E2E_TMP/url.png" 'r > 100 && r < 160 && g > 100 && g < 160 && b > 230')" -gt 20 ] &&
        [ "$(pixels_like "$E2E_TMP/back.png" 'r > 170 && r < 215 && g > 240 && b > 170 && b < 215')" -gt 20 ]
}

# click_cell I: a click on cell I's middle.
click_cell() { click_in_window $(cell_middle "$1"); }

# since START: milliseconds from an $EPOCHREALTIME reading.
since() { awk -v s="$1" -v n="$EPOCHREALTIME" 'BEGIN { printf "%d", (n - s) * 1000 }'; }

board_is() { [ "$(board_state)" = "$1" ]; }
board_has_ball() { [ "$(count_letter "$(board_state)" b)" -gt 0 ]; }
crosses_more_than() { [ "$(count_letter "$(board_state)" x)" -gt "$1" ]; }
