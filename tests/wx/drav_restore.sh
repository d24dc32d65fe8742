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

# Waits (at most 20 s) until the window's size (w x h) meets the test given.
wait_for_size() {
    test_expression="$1"
    waited=0
    while [ $waited -lt 200 ]; do
        size=$(window_size)
        w=${size% *}
        h=${size#* }
        if [ -n "$size" ] && eval "$test_expression"; then
            return 0
        fi
        sleep 0.1
        waited=$((waited + 1))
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
    if ! wait_for_size "[ \$w -ge $((screen_w - 10)) ]"; then
        fail "$name: the window did not show maximised ($(window_size))"
    else
        # As the title bar's restore button does it.
        sleep 1
        wmctrl -r Dravell -b remove,maximized_vert,maximized_horz
        if ! wait_for_size "$expected"; then
            sleep 1
            fail "$name: restored to $(window_size), not a usable size ($expected)"
        fi
        sleep 1
        import -window root "$folder/drav_restored_$name.png" 2>/dev/null
    fi
    # SIGTERM ends DRAV with its settings saved (drav_smoke checks how soon).
    kill -TERM $pid 2>/dev/null
    wait $pid
    if ! grep -q '^m_WinStatus=1' "$work/config/Kelvary/DRAV.ini"; then
        fail "$name: the restored window is not stored as restored"
    fi
}

restore stored 'm_WinPos_x=100\nm_WinPos_y=50\nm_WinSize_cx=900\nm_WinSize_cy=700\n' \
    '[ $w -ge 890 ] && [ $w -le 910 ] && [ $h -ge 660 ] && [ $h -le 710 ]'
# The size stored is the one read, not grown by the window's borders.
grep -q '^m_WinSize_cx=900$' "$work/config/Kelvary/DRAV.ini" && grep -q '^m_WinSize_cy=700$' "$work/config/Kelvary/DRAV.ini" \
    || fail "stored: the restored size is not stored as it was read ($(grep WinSize "$work/config/Kelvary/DRAV.ini" | tr '\n' ' '))"
restore default '' \
    "[ \$w -gt $((screen_w / 2)) ] && [ \$w -lt $((screen_w - 50)) ] && [ \$h -gt $((screen_h / 2)) ] && [ \$h -lt $((screen_h - 50)) ]"
exit $failed
