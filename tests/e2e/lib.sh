# Helpers for the end-to-end scenarios: a private Xvfb, the real game in it, and
# looking at and clicking on its window as a person would. Source it from a
# scenario script; every wait is bounded, and everything started is stopped on exit.
#
#   KELVORU_BIN            the game's executable (build/kelvoru)
#   KELVORU_RENDER_START   the start-screen renderer (build/kelvoru_render_start)
#   KELVORU_SCREEN_PIXELS  the suite's quick reader of screen pixels (optional)
#   KELVORU_POINTER_BUTTONS  the suite's reader of the buttons held (optional)
#   KELVORU_WINDOW_POINTS  the build's table of the window's points and timings, made
#                          from its design (build/tests/window_points.sh)
#
# The desktop a scenario runs on, stated from outside, so that one scenario runs on all:
#   SCREEN_W, SCREEN_H     the screen's size (1024 x 768)
#   E2E_SCALE              the desktop's scale (1): every window place and length of the
#                          96-dpi layout that a scenario clicks at or looks at is this
#                          many times larger
#   E2E_SCALE_FROM         how the desktop says so: xsettings (as GNOME does; the default),
#                          xrdb (Xft.dpi in the resource database), gdk-scale (GDK_SCALE)
#                          or xfconf (Xfce's window scaling, on E2E_DESKTOP xfwm4)
#   E2E_DESKTOP            xvfb (a bare server, the default), mutter-x11, mutter-wayland,
#                          kwin-wayland or xfwm4 (desktops_lib.sh)

set -euo pipefail

# WINDOW_SIZE, WINDOW_RECT_<control>, WINDOW_POINT_<control>, ANSWER_MS, FACE_PERIOD_MS and
# FLIGHT_MS: every place is in window pixels of the 96-dpi layout.
# Without KELVORU_WINDOW_POINTS (a check run from the sources alone), the copy kept with
# them, which a unit test holds equal to the build's.
source "${KELVORU_WINDOW_POINTS:-$(dirname "${BASH_SOURCE[0]}")/../support/window_points.sh}"
# window_point NAME: "X Y" of a control's middle (or of a spot: strip, playArea, titleStart);
# window_rect NAME: the control's "X Y W H". NAME is the design's: Img(4) for cell 4.
window_point() { local v="WINDOW_POINT_$(points_name "$1")"; echo "${!v:?no point $1 in the table}"; }
window_rect() { local v="WINDOW_RECT_$(points_name "$1")"; echo "${!v:?no control $1 in the table}"; }
points_name() { local n=${1//(/_}; echo "${n//)/}"; }

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/kelvoru-e2e.XXXXXX")
E2E_PIDS=()         # started here, stopped in reverse order on exit
XVFB_PID=""
GAME_PID=""
GAME_WINDOW=""
SCREEN_W=${SCREEN_W:-1024}
SCREEN_H=${SCREEN_H:-768}
SCREEN_DEPTH=${SCREEN_DEPTH:-24}
E2E_SCALE=${E2E_SCALE:-1}
E2E_SCALE_FROM=${E2E_SCALE_FROM:-xsettings}
E2E_DESKTOP=${E2E_DESKTOP:-xvfb}
# The display a person sits at: the pointer they move and the screen they look at. On a
# plain X server it is the game's own; a nested compositor shows its output in a window
# of an outer server and takes that server's pointer (desktops_lib.sh).
E2E_SEAT_DISPLAY=""
# The compositor draws the pointer into the picture it shows: the pointer is moved out
# of the way before each look.
E2E_SEAT_DRAWS_POINTER=""

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

note() { echo "-- $*"; }

# e2e_stop_host: ends what another host's way of starting the game leaves besides the
# processes below (wine_lib.sh replaces it). Nothing on Linux.
e2e_stop_host() { :; }

e2e_cleanup() {
    local status=$?
    # To its end whatever fails in it, so that nothing is left and the status is kept.
    set +e
    local i
    e2e_stop_host
    # One at a time, the last started first, each given a few seconds after TERM before it
    # is named and killed: a compositor ends cleanly only while its bus and its X server
    # are still there.
    local pid deadline
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        kill "$pid" 2>/dev/null || true
        deadline=$((SECONDS + 5))
        while kill -0 "$pid" 2>/dev/null && [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" != Z ] &&
            [ "$SECONDS" -lt "$deadline" ]; do
            sleep 0.05
        done
        if kill -0 "$pid" 2>/dev/null && [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" != Z ]; then
            echo "cleanup: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) did not end on TERM" >&2
            kill -KILL "$pid" 2>/dev/null || true
        fi
    done
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        wait "${E2E_PIDS[i]}" 2>/dev/null || true
    done
    if [ "$status" -ne 0 ] && [ -s "$E2E_TMP/game.log" ]; then
        echo "game output:" >&2
        sed 's/^/  /' "$E2E_TMP/game.log" >&2
    fi
    rm -rf "$E2E_TMP"
    exit "$status"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

# How long a scenario waits for the game's (or the desktop's) answer to what it did
# before it fails: a backstop for an answer that never comes, far above any answer's
# time on a loaded machine under the sanitizers. How long answers take is measured by
# the benchmark, never asserted here.
ANSWER_SECONDS=10
# The same for a program's start (an X server, a manager, the game's first frame), which
# takes longer: a backstop for one that never starts.
START_SECONDS=30

# wait_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds; fails after SECONDS.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds + 1)) start=$EPOCHREALTIME
    while ! "$@" 2>/dev/null; do
        if [ "$SECONDS" -ge "$deadline" ] || awk -v s="$start" -v n="$EPOCHREALTIME" -v l="$seconds" 'BEGIN { exit !(n - s > l) }'; then
            return 1
        fi
        sleep 0.05
    done
}

need_tools() {
    local t
    for t in "$@"; do
        command -v "$t" >/dev/null || fail "$t is missing (bash scripts/test.sh installs it)"
    done
}

# start_xvfb: a private X server on a free display, exports DISPLAY, and gives it the
# scenario's scale. (desktops_lib.sh puts a compositor on it.)
start_xvfb() {
    start_x_server
    set_desktop_scale
}

# start_x_server: a private Xvfb of SCREEN_W x SCREEN_H on a free display; exports DISPLAY.
start_x_server() {
    need_tools Xvfb xdotool xwininfo xprop import compare
    # A file of its own: the server's redirection is made in the child, after the wait
    # below may have read a file an earlier server wrote.
    local fdfile
    fdfile=$(mktemp "$E2E_TMP/display.XXXXXX")
    Xvfb -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x${SCREEN_DEPTH}" -noreset -nolisten tcp \
        3>"$fdfile" >"$E2E_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    E2E_PIDS+=("$XVFB_PID")
    wait_until "$START_SECONDS" grep -q '^[0-9]' "$fdfile" || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$(head -n1 "$fdfile")"
    unset SDL_VIDEODRIVER WAYLAND_DISPLAY
    wait_until "$START_SECONDS" xdotool getdisplaygeometry >/dev/null || fail "no answer from $DISPLAY"
    note "Xvfb on $DISPLAY"
}

# set_desktop_scale: says E2E_SCALE to the game the way E2E_SCALE_FROM names. Nothing at 1.
set_desktop_scale() {
    [ "$E2E_SCALE" != 1 ] || return 0
    case $E2E_SCALE_FROM in
        xrdb)
            need_tools xrdb
            echo "Xft.dpi: $(scaled 96)" | xrdb -merge
            note "Xft.dpi $(scaled 96) in the resource database"
            ;;
        xsettings) start_xsettings "$(xsettings_for_scale "$E2E_SCALE")" ;;
        gdk-scale)
            export GDK_SCALE=$E2E_SCALE
            note "GDK_SCALE=$GDK_SCALE"
            ;;
        xfconf) ;;  # set before the desktop's settings daemon starts (desktops_lib.sh)
        *) fail "no way \"$E2E_SCALE_FROM\" to set the scale" ;;
    esac
}

# xsettings_for_scale S: the settings gnome-settings-daemon serves at scale S: the font
# resolution in 1024ths of a dot per inch (the window scale in it) and, at a whole
# scale, the window scale and the resolution without it.
xsettings_for_scale() {
    awk -v s="$1" 'BEGIN {
        printf "Xft/DPI %d\n", 96 * 1024 * s + 0.5
        if (s == int(s)) printf "Gdk/WindowScalingFactor %d\nGdk/UnscaledDPI %d\n", s, 96 * 1024
    }'
}

# start_xsettings SETTINGS: xsettingsd serving SETTINGS (its file's lines) on DISPLAY.
# XSETTINGS_FILE names the file and XSETTINGS_PID the server, for a change later:
# rewrite the file and send HUP.
XSETTINGS_FILE=""
XSETTINGS_PID=""
start_xsettings() {
    need_tools xsettingsd
    XSETTINGS_FILE=$E2E_TMP/xsettings.conf
    printf '%s\n' "$1" >"$XSETTINGS_FILE"
    xsettingsd -c "$XSETTINGS_FILE" >"$E2E_TMP/xsettingsd.log" 2>&1 &
    XSETTINGS_PID=$!
    E2E_PIDS+=("$XSETTINGS_PID")
    wait_until "$START_SECONDS" grep -q 'Took ownership of selection' "$E2E_TMP/xsettingsd.log" ||
        fail "xsettingsd did not start: $(cat "$E2E_TMP/xsettingsd.log")"
    note "XSETTINGS: $(tr '\n' ' ' <"$XSETTINGS_FILE")"
}

# start_window_manager: openbox, for scenarios that minimise or need a task bar's view.
# Started once it runs the command it is given to run after its start: it names itself
# on the root window earlier, and a window mapped before it has finished starting may
# never be mapped (measured: 7 of 75 starts under load, the game waiting in SDL for its
# window to be mapped, for ever).
start_window_manager() {
    need_tools openbox
    openbox --sm-disable --startup "touch $E2E_TMP/wm.started" >"$E2E_TMP/wm.log" 2>&1 &
    E2E_PIDS+=("$!")
    wait_until "$START_SECONDS" test -e "$E2E_TMP/wm.started" ||
        fail "openbox did not start: $(cat "$E2E_TMP/wm.log")"
    wait_until "$START_SECONDS" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "openbox did not name itself"
}

# start_tiling_wm: i3, a tiling manager, with no bar and its default rules.
start_tiling_wm() {
    need_tools i3 i3-msg
    printf 'font pango:DejaVu Sans 8\n' >"$E2E_TMP/i3.config"
    i3 -c "$E2E_TMP/i3.config" >"$E2E_TMP/wm.log" 2>&1 &
    E2E_PIDS+=("$!")
    wait_until "$START_SECONDS" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        fail "i3 did not start: $(cat "$E2E_TMP/wm.log")"
}

# start_strict_wm MODE: the suite's own manager that refuses (MODE refuse) or clamps to
# the screen (MODE clamp) every move a client asks for. KELVORU_STRICT_WM names it.
start_strict_wm() {
    [ -x "${KELVORU_STRICT_WM:-}" ] || fail "KELVORU_STRICT_WM does not name the test's window manager"
    "$KELVORU_STRICT_WM" "$1" >"$E2E_TMP/wm.out" 2>"$E2E_TMP/wm.log" &
    E2E_PIDS+=("$!")
    wait_until "$START_SECONDS" grep -q ready "$E2E_TMP/wm.out" || fail "strict_wm did not start: $(cat "$E2E_TMP/wm.log")"
}

# start_other_client: another X client in the top-left corner, away from the game,
# holding the focus; sets OTHER_WINDOW.
start_other_client() {
    xmessage -geometry +0+0 -name other "another program" >/dev/null 2>&1 &
    E2E_PIDS+=("$!")
    wait_until "$START_SECONDS" xdotool search --onlyvisible --classname '^other$' >/dev/null ||
        fail "the other client did not show"
    OTHER_WINDOW=$(xdotool search --onlyvisible --classname '^other$' | head -n1)
}

# focus_other_client: gives the focus to the other client, through the manager.
focus_other_client() {
    xdotool windowactivate "$OTHER_WINDOW"
    wait_until "$ANSWER_SECONDS" sh -c '[ "$(xdotool getactivewindow)" = "'"$OTHER_WINDOW"'" ]' ||
        fail "the other client did not take the focus"
}

# start_game: runs the game and waits for its window to show; sets GAME_PID and GAME_WINDOW.
start_game() {
    [ -x "${KELVORU_BIN:-}" ] || fail "KELVORU_BIN does not name the game's executable"
    "$KELVORU_BIN" >"$E2E_TMP/game.log" 2>&1 &
    GAME_PID=$!
    E2E_PIDS+=("$GAME_PID")
    wait_until "$START_SECONDS" game_window_shown || fail "no Kelvoru window showed"
    GAME_WINDOW=$(xdotool search --onlyvisible --name '^Kelvoru$' | head -n1)
    # The game draws its first frame once the server has exposed the mapped window, and
    # a compositor shows it some frames later still, taking no click on it before: a
    # person looks at and clicks on what they see. (A frame reaches the server as one
    # request: one of its pixels on the screen is the whole of it.)
    wait_until "$START_SECONDS" game_window_drawn || fail "the Kelvoru window was mapped but never showed on the screen"
}

game_window_shown() { xdotool search --onlyvisible --name '^Kelvoru$' >/dev/null; }
# game_window_drawn: the title strip's grey is on the screen, between the title and the
# buttons (at the strip's bare point, at whatever size the window has).
game_window_drawn() {
    local gx gy gw gh sx sy w h
    read -r gx gy gw gh < <(window_geometry)
    read -r sx sy < <(window_point strip)
    read -r w h <<<"$WINDOW_SIZE"
    [ "$(pixel_at $((gx + gw * sx / w)) $((gy + gh * sy / h)))" = "128 128 128" ]
}

# window_geometry: "X Y WIDTH HEIGHT" of the game's window on the screen.
window_geometry() {
    xwininfo -id "$GAME_WINDOW" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# scaled N...: each place or length N of the 96-dpi layout at E2E_SCALE, to the nearest
# pixel.
scaled() {
    if [ "$E2E_SCALE" = 1 ]; then
        echo "$@"
        return
    fi
    awk -v s="$E2E_SCALE" 'BEGIN {
        for (i = 1; i < ARGC; i++) {
            v = ARGV[i] * s
            printf "%s%d", (i > 1 ? " " : ""), (v < 0 ? -int(-v + 0.5) : int(v + 0.5))
        }
        print ""
    }' "$@"
}

# scaled_rect X Y W H: a rectangle of the 96-dpi layout at E2E_SCALE, "X Y W H" with each
# edge rounded to the nearest pixel.
scaled_rect() {
    local x0 y0 x1 y1
    read -r x0 y0 x1 y1 < <(scaled "$1" "$2" $(($1 + $3)) $(($2 + $4)))
    echo "$x0 $y0 $((x1 - x0)) $((y1 - y0))"
}

# START_AREA: "X Y W H" of the screen area the window starts centred in: the primary
# monitor, cut to the work area. The whole screen unless a scenario says otherwise.
START_AREA=""

# expect_start_window: the game's window is WINDOW_SIZE at the scenario's scale, centred on
# the START_AREA, titled "Kelvoru" and with a 32 x 32 icon.
expect_start_window() {
    local x y w h ew eh ax ay aw ah
    read -r x y w h < <(window_geometry)
    read -r ew eh < <(scaled $WINDOW_SIZE)
    read -r ax ay aw ah <<<"${START_AREA:-0 0 $SCREEN_W $SCREEN_H}"
    note "window at $x,$y, $w x $h"
    [ "$w $h" = "$ew $eh" ] || fail "the window is $w x $h, not $ew x $eh"
    [ "$x $y" = "$((ax + (aw - ew) / 2)) $((ay + (ah - eh) / 2))" ] || fail "the window at $x,$y is not centred"
    expect_title_and_icon '32 x 32'
}

# expect_title_and_icon SIZE: the window is titled "Kelvoru" in both its names and has a
# _NET_WM_ICON of SIZE (a grep pattern such as '32 x 32'); the icons' sizes are in ICONS.
ICONS=""
expect_title_and_icon() {
    local props
    props=$(xprop -id "$GAME_WINDOW" WM_NAME _NET_WM_NAME _NET_WM_ICON)
    grep -q '^WM_NAME([A-Z_]*) = "Kelvoru"$' <<<"$props" || fail "WM_NAME: $(grep WM_NAME <<<"$props")"
    grep -q '^_NET_WM_NAME(UTF8_STRING) = "Kelvoru"$' <<<"$props" || fail "no _NET_WM_NAME \"Kelvoru\""
    grep -q "Icon ($1)" <<<"$props" || fail "no _NET_WM_ICON of $1"
    ICONS=$(grep -o 'Icon ([0-9]* x [0-9]*)' <<<"$props" | tr '\n' ' ')
}

# seat COMMAND...: COMMAND on the display a person sits at.
seat() { DISPLAY=${E2E_SEAT_DISPLAY:-$DISPLAY} "$@"; }

# The pointer, moved through the seat's XTest device as a mouse moves it (never a
# synthetic --window event), in screen pixels of the game's display. pointer_to comes
# back once the game's server has the pointer there.
pointer_to() {
    seat xdotool mousemove "$1" "$2"
    pointer_arrives "$1" "$2"
}
pointer_by() { seat xdotool mousemove_relative -- "$1" "$2"; }
# pointer_down and pointer_up come back once the game's server has the button so (with
# KELVORU_POINTER_BUTTONS): a nested compositor passes a press and a release on later,
# and passed on together with the pointer's leaving the window (a look that moves it
# away at once), they reach no window.
pointer_down() {
    seat xdotool mousedown "${1:-1}"
    [ -z "${KELVORU_POINTER_BUTTONS:-}" ] || wait_until "$ANSWER_SECONDS" "$KELVORU_POINTER_BUTTONS" "${1:-1}" ||
        fail "the game's server never had button ${1:-1} down"
}
pointer_up() {
    seat xdotool mouseup "${1:-1}"
    [ -z "${KELVORU_POINTER_BUTTONS:-}" ] || wait_until "$ANSWER_SECONDS" button_up "${1:-1}" ||
        fail "the game's server never had button ${1:-1} up again"
}
button_up() { ! "$KELVORU_POINTER_BUTTONS" "$1"; }
# game_pointer_place: "X Y" of the pointer as the game's X server has it (a nested
# compositor's XWayland learns of the seat's moves from the compositor).
game_pointer_place() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    echo "$X $Y"
}
pointer_at() { [ "$(game_pointer_place)" = "$1 $2" ]; }
# pointer_arrives X Y: waits until the game's server has the pointer at the screen point.
pointer_arrives() {
    wait_until "$ANSWER_SECONDS" pointer_at "$1" "$2" || fail "the pointer did not come to $1,$2: it is at $(game_pointer_place)"
}
# wait_for_pointer_free SECONDS AFTER: waits until no client holds the pointer, as a
# manager that moves the window with it holds it until it has handled the release (AFTER
# names what came before, for the failure). KELVORU_POINTER_FREE names the test's tool.
wait_for_pointer_free() {
    [ -x "${KELVORU_POINTER_FREE:-}" ] || fail "KELVORU_POINTER_FREE does not name the test's pointer tool"
    wait_until "$1" seat "$KELVORU_POINTER_FREE" || fail "the pointer was still held after $2"
}

# hold_taken X Y NUDGE: during a drag, the window has left X,Y, its place when the
# button went down. Where a manager moves windows the game hands it the drag with the
# first move, and the manager takes it only if the button is still down when it reads
# the request: a release before then leaves the window where it was (or the manager
# holding the pointer for a release that has gone). A manager that took it after the
# last move moves the window with the next: the pointer is nudged by NUDGE pixels
# across and back while the window has not moved. Wait for it before the release.
hold_taken() {
    [ "$(window_geometry | cut -d' ' -f1,2)" != "$1 $2" ] && return 0
    pointer_by "$3" 0
    pointer_by $((-$3)) 0
    return 1
}

# look ARGS...: import of the seat's screen as a person sees it (ARGS: a crop and the
# file), with a pointer the compositor draws moved to the screen's far corner first.
look() {
    [ -z "$E2E_SEAT_DRAWS_POINTER" ] || pointer_to $((SCREEN_W - 1)) $((SCREEN_H - 1))
    seat import -window root "$@"
}

# expect_frameless: the window asks for no decorations, and a manager that says how much
# frame it put around the window says none.
expect_frameless() {
    local props
    props=$(xprop -id "$GAME_WINDOW" _MOTIF_WM_HINTS _NET_FRAME_EXTENTS)
    grep -q '^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x[0-9a-f]*, 0x[0-9a-f]*, 0x0,' <<<"$props" ||
        fail "the window asks for decorations: $(grep MOTIF <<<"$props")"
    if grep -q '^_NET_FRAME_EXTENTS(CARDINAL) = ' <<<"$props"; then
        grep -q '^_NET_FRAME_EXTENTS(CARDINAL) = 0, 0, 0, 0$' <<<"$props" ||
            fail "the manager framed the window: $(grep FRAME <<<"$props")"
    fi
}

# click_at X Y [BUTTON]: moves the pointer to the screen point and presses and releases
# there. The server queues the press and the release behind the move, and the game reads
# them in that order: nothing more is waited for than the pointer's arrival and the
# server's taking each button (pointer_down, pointer_up).
click_at() {
    pointer_to "$1" "$2"
    pointer_down "${3:-1}"
    pointer_up "${3:-1}"
}

# click_in_window X Y [BUTTON]: the same, at a point of the 96-dpi layout measured from
# the window's corner.
click_in_window() {
    local gx gy gw gh x y
    read -r gx gy gw gh < <(window_geometry)
    read -r x y < <(scaled "$1" "$2")
    click_at $((gx + x)) $((gy + y)) "${3:-1}"
}

# screenshot FILE: the whole screen. window_screenshot FILE: only the game's window.
screenshot() { look "$1"; }
window_screenshot() {
    local gx gy gw gh
    read -r gx gy gw gh < <(window_geometry)
    look -crop "${gw}x${gh}+${gx}+${gy}" +repage "$1"
}

# pixel_at X Y: "R G B" of a screen pixel.
pixel_at() { screen_colours "$1" "$2"; }

# screen_colours X Y [X Y...]: "R G B" of each screen point as a person sees it, a line
# each: read by KELVORU_SCREEN_PIXELS in a few milliseconds where it names the suite's
# tool (a look at the whole screen takes a few hundred), else one look each.
screen_colours() {
    if [ -x "${KELVORU_SCREEN_PIXELS:-}" ]; then
        [ -z "$E2E_SEAT_DRAWS_POINTER" ] || pointer_to $((SCREEN_W - 1)) $((SCREEN_H - 1))
        seat "$KELVORU_SCREEN_PIXELS" "$@"
        return
    fi
    while [ $# -ge 2 ]; do
        look -crop "1x1+$1+$2" +repage -depth 8 txt:- |
            sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
        shift 2
    done
}

# differing_pixels A B: how many pixels of two pictures differ.
differing_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# wait_for_process_end SECONDS: waits until the game's process has ended, reaped or not.
wait_for_process_end() {
    local deadline=$((SECONDS + $1))
    while [ -e "/proc/$GAME_PID" ] && [ "$(awk '{ print $3 }' "/proc/$GAME_PID/stat" 2>/dev/null)" != Z ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the game was still running after $1 s"
        sleep 0.05
    done
}

# wait_for_exit SECONDS: waits for the game to end and sets GAME_STATUS to its exit status.
# (Not in $(...): only this shell can reap the game.)
GAME_STATUS=""
wait_for_exit() {
    wait_for_process_end "$1"
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
}

# close_by_its_button [WHAT]: the close button clicked in its middle, and the game ended
# with status 0; WHAT leads the failure.
close_by_its_button() {
    click_in_window $(window_point picCmdClose)
    wait_for_exit "$ANSWER_SECONDS"
    [ "$GAME_STATUS" = 0 ] || fail "${1:+$1: }the game ended with status $GAME_STATUS"
}

# opened_form_of ADDRESS: the address as the desktop's opener receives it.
opened_form_of() { printf '%s' "$1"; }

# Another desktop than a bare X server: its compositor or manager replaces start_xvfb and
# start_window_manager.
if [ "$E2E_DESKTOP" != xvfb ]; then
    source "$(dirname "${BASH_SOURCE[0]}")/desktops_lib.sh"
fi

# Another host's way of starting the game (tests/win32_e2e/wine_lib.sh runs the Windows
# executable under Wine): it replaces the helpers above that differ.
if [ -n "${KELVORU_E2E_HOST_LIB:-}" ]; then
    source "$KELVORU_E2E_HOST_LIB"
fi
