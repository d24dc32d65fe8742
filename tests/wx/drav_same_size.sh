#!/bin/sh
# DRAV closed and started again three times in a row under a window
# manager: each start opens the window at the size it was closed with. The
# stored size (m_WinSize_cx, m_WinSize_cy) is the window's size with the
# window manager's frame, both when it is saved and when it is restored:
# the window on the screen is the stored size less the frame's borders
# (_NET_FRAME_EXTENTS), and closing stores the same size and place again,
# never grown by the borders. A picture of each start:
# drav_same_size_<n>.png.
#
# Run by run_smoke_wm.sh (which starts openbox on the virtual screen):
#   drav_same_size.sh <pictures folder> <program folder>
test_name="drav same size smoke"
. "$(dirname "$0")/wm_script.sh"
settings="$work/config/Kelvary/DRAV.ini"

# The window titled Dravell: "id width height" of its inside.
window_geometry() {
    wmctrl -lG | awk '$NF == "Dravell" {print $1, $5, $6; exit}'
}

# The window's size with the window manager's frame, "width height", once
# the window shows with its frame; empty before.
framed_size() {
    geometry=$(window_geometry)
    [ -n "$geometry" ] || return 0
    set -- $geometry
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
    [ -n "$extents" ] || return 0
    set -- "$2" "$3" $extents
    echo "$(($1 + $3 + $4)) $(($2 + $5 + $6))"
}

stored() {
    sed -n "s/^$1=//p" "$settings"
}

rm -rf "$work/config" "$work/runtime"
mkdir -p "$work/config/Kelvary" "$work/runtime"
chmod 700 "$work/runtime"
printf "[Settings]\nIsInitialRun=0\n[TolvaneGuiData]\nm_WinPos_x=120\nm_WinPos_y=60\nm_WinSize_cx=900\nm_WinSize_cy=700\nm_WinStatus=1\n" \
    > "$settings"
for start in 1 2 3; do
    wanted="$(stored m_WinSize_cx) $(stored m_WinSize_cy)"
    place="$(stored m_WinPos_x) $(stored m_WinPos_y)"
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" "$program/drav" &
    pid=$!
    # Waits (at most 30 s) for the window at the stored size.
    waited=0
    seen=$(framed_size)
    while [ "$seen" != "$wanted" ] && [ $waited -lt 300 ]; do
        sleep 0.1
        waited=$((waited + 1))
        seen=$(framed_size)
    done
    if [ "$seen" != "$wanted" ]; then
        fail "start $start: waited 30 s for the window at the stored size $wanted (with its frame); it stands at ${seen:-nothing shown} ($(window_geometry), frame $(xprop -id "$(window_geometry | cut -d' ' -f1)" _NET_FRAME_EXTENTS 2>/dev/null))"
    fi
    import -window root "$folder/drav_same_size_$start.png" 2>/dev/null
    # SIGTERM ends DRAV with its settings saved (drav_smoke checks how soon).
    kill -TERM $pid 2>/dev/null
    wait $pid
    closed="$(stored m_WinSize_cx) $(stored m_WinSize_cy)"
    [ "$closed" = "$wanted" ] || fail "start $start: opened at $wanted, stored $closed when closed"
    closedAt="$(stored m_WinPos_x) $(stored m_WinPos_y)"
    [ "$closedAt" = "$place" ] || fail "start $start: opened at $place, stored the place $closedAt when closed"
    [ "$(stored m_WinStatus)" = 1 ] || fail "start $start: not stored as a normal window (m_WinStatus=$(stored m_WinStatus))"
    [ $failed = 0 ] || break
done
exit $failed
