#!/bin/sh
# DRAV started maximised, under a window manager, then restored as the
# title bar's button does it: the window must come back at a size a player
# can use, not shrunk to its menu bar. Once with a stored normal size
# (900 x 700 at 100, 50: it must come back at that size) and once with the
# window stored maximised but no size (it must come back smaller than the
# screen and larger than half of it in each direction). Closing must then
# store the window as restored, at the size it was read with. Pictures of
# the restored window: drav_restored_stored.png, drav_restored_default.png.
#
# Run by run_smoke_wm.sh (which starts openbox on the virtual screen):
#   drav_restore.sh <pictures folder> <program folder>
test_name="drav restore smoke"
. "$(dirname "$0")/wm_script.sh"
screen_w=$(xwininfo -root | awk '/Width:/ {print $2}')
screen_h=$(xwininfo -root | awk '/Height:/ {print $2}')

# The size of the window titled Dravell, as "width height".
window_size() {
    wmctrl -lG | awk '$NF == "Dravell" {print $5, $6; exit}'
}

# Its size with the window manager's frame, "width height": the size the
# program gives it and stores; empty until it shows with its frame.
framed_size() {
    id=$(wmctrl -l | awk '$NF == "Dravell" {print $1; exit}')
    [ -n "$id" ] || return 0
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
    size=$(window_size)
    [ -n "$extents" ] && [ -n "$size" ] || return 0
    set -- $size $extents
    echo "$(($1 + $3 + $4)) $(($2 + $5 + $6))"
}

# The window manager's state of the window titled Dravell: "maximised"
# once it has it maximised both ways, "normal" otherwise, empty while there
# is no such window.
window_state() {
    id=$(wmctrl -l | awk '$NF == "Dravell" {print $1; exit}')
    [ -n "$id" ] || return 0
    states=$(xprop -id "$id" _NET_WM_STATE 2>/dev/null)
    case "$states" in
    *_NET_WM_STATE_MAXIMIZED_VERT*_NET_WM_STATE_MAXIMIZED_HORZ* | *_NET_WM_STATE_MAXIMIZED_HORZ*_NET_WM_STATE_MAXIMIZED_VERT*)
        echo maximised ;;
    *) echo normal ;;
    esac
}

# Waits (at most 30 s) until the window is in the window manager's state
# given and its size (w x h) meets the test given, the same size at two
# looks in a row (the manager and the program are done with it).
wait_for_size() {
    wanted_state="$1"
    test_expression="$2"
    until=$(($(date +%s) + 30))
    last=
    while [ "$(date +%s)" -lt $until ]; do
        size=$(window_size)
        w=${size% *}
        h=${size#* }
        if [ -n "$size" ] && [ "$(window_state)" = "$wanted_state" ] && eval "$test_expression"; then
            [ "$size" = "$last" ] && return 0
            last=$size
        else
            last=
        fi
        sleep 0.1
    done
    return 1
}

# One start: the settings given, maximised, restored, the picture, SIGTERM,
# and the size the restore must give.
restore() {
    name="$1"
    settings="$2"
    expected="$3"
    rm -rf "$work/config" "$work/runtime"
    mkdir -p "$work/config/Kelvary" "$work/runtime"
    chmod 700 "$work/runtime"
    printf "[Settings]\nIsInitialRun=0\n[TolvaneGuiData]\n${settings}m_WinStatus=3\n" \
        > "$work/config/Kelvary/DRAV.ini"
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" "$program/drav" &
    pid=$!
    if ! wait_for_size maximised "[ \$w -ge $((screen_w - 10)) ]"; then
        fail "$name: waited 30 s for the window shown maximised; it stands at $(window_size) ($(window_state))"
    else
        # As the title bar's restore button does it.
        wmctrl -r Dravell -b remove,maximized_vert,maximized_horz
        if wait_for_size normal "$expected"; then
            import -window root "$folder/drav_restored_$name.png" 2>/dev/null
        else
            fail "$name: waited 30 s for the window restored to a usable size ($expected); it stands at $(window_size), $(framed_size) with its frame ($(window_state))"
        fi
    fi
    # SIGTERM ends DRAV with its settings saved (drav_smoke checks how soon).
    kill -TERM $pid 2>/dev/null
    wait $pid
    if ! grep -q '^m_WinStatus=1' "$work/config/Kelvary/DRAV.ini"; then
        fail "$name: the restored window is not stored as restored"
    fi
}

# The window manager restores the window to its own size first (900 x 700
# inside the frame, as the window was mapped); the program then gives it its
# stored size with the frame: the test waits for that one.
restore stored 'm_WinPos_x=100\nm_WinPos_y=50\nm_WinSize_cx=900\nm_WinSize_cy=700\n' \
    '[ "$(framed_size)" = "900 700" ]'
# The size stored is the one read, not grown by the window's borders.
grep -q '^m_WinSize_cx=900$' "$work/config/Kelvary/DRAV.ini" && grep -q '^m_WinSize_cy=700$' "$work/config/Kelvary/DRAV.ini" \
    || fail "stored: the restored size is not stored as it was read ($(grep WinSize "$work/config/Kelvary/DRAV.ini" | tr '\n' ' '))"
restore default '' \
    "[ \$w -gt $((screen_w / 2)) ] && [ \$w -lt $((screen_w - 50)) ] && [ \$h -gt $((screen_h / 2)) ] && [ \$h -lt $((screen_h - 50)) ]"
exit $failed
