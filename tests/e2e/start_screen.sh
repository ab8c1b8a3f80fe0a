#!/usr/bin/env bash
# At start: a 246 x 248 frameless window centred on the screen, titled "Kelvoru", with
# an icon, showing exactly the start screen that the renderer draws without a display.
# At another scale the window is that many times larger and shows exactly what the
# renderer draws at that scale; at scale 2, besides, every picture, fill and edge is
# the 96-dpi start screen enlarged by nearest neighbour, and the texts are drawn at the
# larger size, with detail no enlargement has.
source "$(dirname "$0")/lib.sh"

[ -x "${KELVORU_RENDER_START:-}" ] || fail "KELVORU_RENDER_START does not name the renderer"
"$KELVORU_RENDER_START" "$E2E_TMP/reference.png"

start_xvfb
start_game

expect_start_window
expect_frameless

# The first drawing follows the first exposure; give it a moment.
reference=$E2E_TMP/reference.png
if [ "$E2E_SCALE" != 1 ]; then
    reference=$E2E_TMP/reference-at-scale.png
    "$KELVORU_RENDER_START" "$reference" "$E2E_SCALE"
fi
matches_reference() {
    window_screenshot "$E2E_TMP/window.png"
    [ "$(differing_pixels "$E2E_TMP/window.png" "$reference")" = 0 ]
}
if ! wait_until "$ANSWER_SECONDS" matches_reference; then
    cp "$E2E_TMP/window.png" "${E2E_KEEP:-/tmp}/kelvoru-e2e-window.png" 2>/dev/null || true
    fail "the window differs from the reference in $(differing_pixels "$E2E_TMP/window.png" "$reference") pixels"
fi
note "the window matches the reference picture"

if [ "$E2E_SCALE" = 2 ]; then
    # Every label of the start screen, "NAME X Y W H" in 96-dpi window pixels, a pixel
    # wider on each side than the design's rectangle (a label's text may be drawn on its
    # edge): the title, the names, the scores, "New", "About" and the status.
    labels=$(for name in lblVer lblNPiop lblNComp lbl1 lbl2 cmd1 Label1 lblStatus; do
        read -r x y w h < <(window_rect "$name")
        echo "$name $((x - 1)) $((y - 1)) $((w + 2)) $((h + 2))"
    done)
    convert "$E2E_TMP/reference.png" -sample 200% "$E2E_TMP/enlarged.png"
    # without_labels FILE OUT: FILE with every label's rectangle painted black.
    without_labels() {
        local name x y w h draw=()
        while read -r name x y w h; do
            draw+=(-draw "rectangle $((2 * x)),$((2 * y)) $((2 * (x + w) - 1)),$((2 * (y + h) - 1))")
        done <<<"$labels"
        convert "$1" -fill black "${draw[@]}" "$2"
    }
    without_labels "$E2E_TMP/enlarged.png" "$E2E_TMP/enlarged-pictures.png"
    pictures_enlarged() {
        window_screenshot "$E2E_TMP/window.png"
        without_labels "$E2E_TMP/window.png" "$E2E_TMP/window-pictures.png"
        [ "$(differing_pixels "$E2E_TMP/window-pictures.png" "$E2E_TMP/enlarged-pictures.png")" = 0 ]
    }
    if ! pictures_enlarged; then
        cp "$E2E_TMP/window.png" "${E2E_KEEP:-/tmp}/kelvoru-e2e-window-2x.png" 2>/dev/null || true
        fail "outside the labels the window differs from the enlarged reference in" \
            "$(differing_pixels "$E2E_TMP/window-pictures.png" "$E2E_TMP/enlarged-pictures.png") pixels"
    fi
    note "outside the labels the window is the 96-dpi start screen enlarged twice"
    # In an enlargement every aligned 2 x 2 block is of one colour: sampling one pixel
    # of each block and enlarging that gives the same picture back.
    while read -r name x y w h; do
        convert "$E2E_TMP/window.png" -crop "$((2 * w))x$((2 * h))+$((2 * x))+$((2 * y))" +repage \
            "$E2E_TMP/label.png"
        convert "$E2E_TMP/label.png" -sample 50% -sample 200% "$E2E_TMP/label-enlarged.png"
        detail=$(differing_pixels "$E2E_TMP/label.png" "$E2E_TMP/label-enlarged.png")
        [ "$detail" -gt 0 ] || fail "$name's text is the 96-dpi text enlarged, not drawn at scale 2"
        note "$name: $detail pixels of detail no enlargement has"
    done <<<"$labels"
fi
