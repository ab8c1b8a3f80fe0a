# Real desktops' compositors and window managers for the end-to-end scenarios. lib.sh
# sources this when E2E_DESKTOP names one, so the same scenarios run on each: start_xvfb
# starts the desktop, with the game's display in DISPLAY, and start_window_manager
# does nothing (the desktop has its own).
#
#   mutter-x11       GNOME's mutter managing an Xvfb, as GNOME on X11
#   mutter-wayland   mutter as a Wayland compositor nested in an Xvfb, the game on its
#                    XWayland; the pointer and the screen a person has are the outer
#                    Xvfb's, which shows the composed output 1:1
#   kwin-wayland     KDE's kwin_wayland, nested in the same way
#   xfwm4            Xfce's xfwm4 managing an Xvfb, with Xfce's own settings daemon
#                    (xfsettingsd, set through xfconf as Xfce's settings dialogs set it)
#
# At a scale other than 1 the compositor's monitor has that scale, and the scale reaches
# the game as E2E_SCALE_FROM says (GNOME: XSETTINGS, as gnome-settings-daemon serves it;
# Xfce: xfconf, its window scaling, which xfsettingsd serves).
# Each compositor has a private XDG_RUNTIME_DIR and D-Bus session.

# A compositor's start is slower than a bare server's, and slower still on a loaded machine.
DESKTOP_START_SECONDS=30

# start_in_session NAME COMMAND...: COMMAND with a D-Bus session bus of its own, as
# dbus-run-session gives it, and a private XDG_RUNTIME_DIR; its output in
# $E2E_TMP/NAME.log. The bus is started here rather than by dbus-run-session so that both
# processes are known and stopped: COMMAND first, then its bus. Sets DESKTOP_PID.
DESKTOP_PID=""
DESKTOP_BUS=""  # the session bus's address
start_in_session() {
    local name=$1
    shift
    need_tools dbus-daemon
    export XDG_RUNTIME_DIR=$E2E_TMP/runtime
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_TMP/bus" \
        >"$E2E_TMP/bus.log" 2>&1 &
    E2E_PIDS+=("$!")
    wait_until "$START_SECONDS" grep -q '^unix:' "$E2E_TMP/bus" || fail "no session bus: $(cat "$E2E_TMP/bus.log")"
    DESKTOP_BUS=$(head -n1 "$E2E_TMP/bus")
    DBUS_SESSION_BUS_ADDRESS=$DESKTOP_BUS "$@" >"$E2E_TMP/$name.log" 2>&1 &
    DESKTOP_PID=$!
    E2E_PIDS+=("$DESKTOP_PID")
}

# wm_named NAME: the manager on DISPLAY says it is NAME.
wm_named() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK | sed -n 's/.*window id # //p')
    [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME | grep -q "= \"$1\"$"
}

# use_nested_display DISPLAY SIZE: the game's display is DISPLAY, shown 1:1 by the
# compositor's window (SIZE, WxH) at the outer server's corner, which is the seat.
use_nested_display() {
    E2E_SEAT_DISPLAY=$DISPLAY
    E2E_SEAT_DRAWS_POINTER=1
    wait_until "$START_SECONDS" sh -c "xwininfo -root -tree | grep -q ' $2+0+0 '" ||
        fail "the compositor's window is not $2 at the outer screen's corner: $(xwininfo -root -tree | grep -i '^ *0x')"
    export DISPLAY=$1
    wait_until "$START_SECONDS" xdotool getdisplaygeometry >/dev/null || fail "no answer from the compositor's XWayland $DISPLAY"
    [ "$(xdotool getdisplaygeometry)" = "${2/x/ }" ] ||
        fail "the XWayland screen is $(xdotool getdisplaygeometry), not $2"
    # A Wayland session, as a person's: the game must choose X11 itself.
    export WAYLAND_DISPLAY=wayland-0
    note "XWayland on $DISPLAY inside $E2E_DESKTOP, shown on $E2E_SEAT_DISPLAY"
}

# pointer_to X Y: moves the seat's pointer and waits until the game's server has it
# there too; on a nested compositor only when that is over the game's window, the one
# place its XWayland learns of. Nested mutter passes a move on only with the next one
# (measured: after the pointer enters a window, absolute moves inside it stay unseen by
# XWayland for seconds, and a press then lands where the pointer entered), so the
# pointer is nudged by a pixel and back until it arrives. kwin at scale 2 rounds to
# even pixels: one pixel off counts as there.
pointer_to() {
    seat xdotool mousemove "$1" "$2"
    if [ -z "$E2E_SEAT_DISPLAY" ]; then
        pointer_arrives "$1" "$2"
        return
    fi
    [ -n "$GAME_WINDOW" ] || return 0
    local gx gy gw gh
    read -r gx gy gw gh < <(window_geometry)
    [ "$1" -ge "$gx" ] && [ "$1" -lt $((gx + gw)) ] && [ "$2" -ge "$gy" ] && [ "$2" -lt $((gy + gh)) ] || return 0
    wait_until "$ANSWER_SECONDS" pointer_passed_on "$1" "$2" ||
        fail "the compositor did not pass the pointer on to $1,$2: the game's server has it at $(game_pointer_place)"
}
# pointer_passed_on X Y: the game's server has the pointer at X,Y (to a pixel), or the
# seat's pointer is nudged by a pixel and back.
pointer_passed_on() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    [ $((X - $1)) -ge -1 ] && [ $((X - $1)) -le 1 ] && [ $((Y - $2)) -ge -1 ] && [ $((Y - $2)) -le 1 ] && return 0
    seat xdotool mousemove_relative -- 1 0
    seat xdotool mousemove_relative -- -1 0
    return 1
}

start_mutter_x11() {
    need_tools mutter
    start_x_server
    start_in_session mutter mutter --x11 --replace
    wait_until $DESKTOP_START_SECONDS wm_named Mutter || fail "mutter did not start: $(cat "$E2E_TMP/mutter.log")"
    note "mutter $(mutter --version | awk '{ print $2 }') manages $DISPLAY"
}

start_mutter_wayland() {
    need_tools mutter Xwayland
    start_x_server
    local scale=() auth xwayland
    [ "$E2E_SCALE" = 1 ] || scale=(MUTTER_DEBUG_DUMMY_MONITOR_SCALES="$E2E_SCALE")
    start_in_session mutter env MUTTER_DEBUG_DUMMY_MODE_SPECS="${SCREEN_W}x$SCREEN_H" "${scale[@]}" \
        mutter --wayland --nested
    # The XWayland display it starts is named in its log; its clients need its cookie.
    wait_until $DESKTOP_START_SECONDS grep -q 'Using public X11 display :[0-9]*' "$E2E_TMP/mutter.log" ||
        fail "mutter started no XWayland: $(cat "$E2E_TMP/mutter.log")"
    xwayland=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$E2E_TMP/mutter.log" | head -n1)
    wait_until "$START_SECONDS" sh -c "ls '$XDG_RUNTIME_DIR'/.mutter-Xwaylandauth.* >/dev/null 2>&1" ||
        fail "mutter left no XWayland cookie in $XDG_RUNTIME_DIR"
    auth=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | head -n1)
    export XAUTHORITY=$auth
    use_nested_display "$xwayland" "${SCREEN_W}x$SCREEN_H"
    wait_until "$START_SECONDS" wm_named Mutter || fail "mutter does not manage its XWayland"
}

# kwin_wayland carries a file capability that some machines refuse to execute; a copy
# without it runs (named kwin_wayland still, or its Qt platform plugin is not found).
start_kwin_wayland() {
    need_tools kwin_wayland Xwayland
    start_x_server
    mkdir -p "$E2E_TMP/kwin" "$E2E_TMP/config"
    cp "$(command -v kwin_wayland)" "$E2E_TMP/kwin/kwin_wayland"
    local scale=() xwayland="" outer=$DISPLAY
    if [ "$E2E_SCALE" != 1 ]; then
        # X11 programs scale themselves: kwin leaves their pixels alone.
        printf '[Xwayland]\nScale=%s\n' "$E2E_SCALE" >"$E2E_TMP/config/kwinrc"
        scale=(--scale "$E2E_SCALE")
    fi
    # kwin's output is in logical pixels: the screen's size divided by the scale.
    local lw lh
    read -r lw lh < <(awk -v w="$SCREEN_W" -v h="$SCREEN_H" -v s="$E2E_SCALE" 'BEGIN { print w / s, h / s }')
    XDG_CONFIG_HOME=$E2E_TMP/config start_in_session kwin "$E2E_TMP/kwin/kwin_wayland" \
        --x11-display "$outer" --xwayland --width "$lw" --height "$lh" "${scale[@]}"
    # Its XWayland is its child, named on its command line.
    kwin_xwayland() { ps -o args= --ppid "$DESKTOP_PID" | sed -n 's/^[^ ]*Xwayland \(:[0-9]*\) .*/\1/p' | head -n1; }
    wait_until $DESKTOP_START_SECONDS sh -c "ps -o args= --ppid $DESKTOP_PID | grep -q Xwayland" ||
        fail "kwin started no XWayland: $(cat "$E2E_TMP/kwin.log")"
    xwayland=$(kwin_xwayland)
    unset XAUTHORITY
    use_nested_display "$xwayland" "${SCREEN_W}x$SCREEN_H"
    wait_until "$START_SECONDS" wm_named KWin || fail "kwin does not manage its XWayland"
}

# xfconf_set PROPERTY VALUE: an integer of Xfce's xsettings channel, set on the desktop's bus.
xfconf_set() {
    DBUS_SESSION_BUS_ADDRESS=$DESKTOP_BUS xfconf-query -c xsettings -p "$1" -n -t int -s "$2" ||
        fail "xfconf did not take $1 $2"
}

# xfwm4 with xfsettingsd on its session bus, its settings kept in a private xfconf
# store: the window scaling (Gdk/WindowScalingFactor) is set through xfconf first, as
# Xfce's appearance dialog sets it, and xfsettingsd serves it with the dpi unscaled.
start_xfwm4() {
    need_tools xfwm4 xfsettingsd xfconf-query dump_xsettings
    start_x_server
    export XDG_CONFIG_HOME=$E2E_TMP/config
    mkdir -p "$XDG_CONFIG_HOME"
    start_in_session xfwm4 xfwm4 --compositor=off
    wait_until $DESKTOP_START_SECONDS wm_named Xfwm4 || fail "xfwm4 did not start: $(cat "$E2E_TMP/xfwm4.log")"
    # The resolution as the appearance dialog sets it (a fresh xfconf store has none, and
    # xfsettingsd then serves no Xft/DPI at all).
    xfconf_set /Xft/DPI 96
    [ "$E2E_SCALE_FROM" != xfconf ] || xfconf_set /Gdk/WindowScalingFactor "$E2E_SCALE"
    DBUS_SESSION_BUS_ADDRESS=$DESKTOP_BUS xfsettingsd --no-daemon >"$E2E_TMP/xfsettingsd.log" 2>&1 &
    E2E_PIDS+=("$!")
    wait_until "$START_SECONDS" sh -c 'dump_xsettings | grep -q "^Xft/DPI "' ||
        fail "xfsettingsd serves no settings: $(cat "$E2E_TMP/xfsettingsd.log")"
    note "xfwm4 $(xfwm4 --version | sed -n 's/.*version \([0-9.]*\).*/\1/p' | head -n1) manages $DISPLAY;" \
        "xfsettingsd serves $(dump_xsettings | grep -E '^(Xft/DPI|Gdk/WindowScalingFactor|Gdk/UnscaledDPI) ' | paste -sd' ')"
}

start_xvfb() {
    case $E2E_DESKTOP in
        xfwm4) start_xfwm4 ;;
        mutter-x11) start_mutter_x11 ;;
        mutter-wayland) start_mutter_wayland ;;
        kwin-wayland) start_kwin_wayland ;;
        *) fail "no desktop \"$E2E_DESKTOP\"" ;;
    esac
    set_desktop_scale
}

start_window_manager() { :; }
