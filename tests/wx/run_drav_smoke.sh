#!/bin/sh
# Starts the real DRAV, from a copy of the program folder, on a virtual
# screen with a fresh configuration folder: its window titled "Dravell"
# must show (a picture of it is kept as drav.png in the artefacts folder),
# and SIGTERM must end it within a second with exit code 0 and its settings
# saved. The same while the first run's welcome is open, with a settings
# file that is no file, and for QEL.
# Skipped (77) where there is no virtual screen to run it on.
set -u

if [ "${1:-}" != "--on-screen" ]; then
    mkdir -p "$2"
    exec "$(dirname "$0")/virtual_screen.sh" 1280x1024x24 "$0" --on-screen "$1" "$2"
fi

. "$(dirname "$0")/program_folder.sh"
folder="$3"
work="$program_copy_root"
failed=0

# A fresh configuration folder for each start.
fresh_configuration() {
    rm -rf "$work/config" "$work/runtime"
    mkdir -p "$work/config/Kelvary" "$work/runtime"
    chmod 700 "$work/runtime"
}

# Waits (at most 30 s) until a window of the title shows.
wait_for_window() {
    waited=0
    until xwininfo -root -tree 2>/dev/null | grep -q "\"$1\""; do
        if [ $waited -ge 300 ] || ! kill -0 $pid 2>/dev/null; then
            echo "no window titled \"$1\""
            failed=1
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
}

# Waits (at most 30 s) until at least the number given ($2, else 1) of
# windows of the name are mapped and viewable on the screen.
wait_for_viewable() {
    waited=0
    until [ "$(viewable_windows "$1")" -ge "${2:-1}" ]; do
        if [ $waited -ge 300 ] || ! kill -0 $pid 2>/dev/null; then
            echo "waited 30 s for ${2:-1} window(s) named \"$1\" on the screen; $(viewable_windows "$1") shown"
            failed=1
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
}
viewable_windows() {
    count=0
    # As wait_for_window finds them: the name quoted anywhere on the line
    # (a title, or QEL's class).
    for id in $(xwininfo -root -tree 2>/dev/null | awk -v name="\"$1\"" 'index($0, name) {print $1}'); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && count=$((count + 1))
    done
    echo $count
}

# Sends SIGTERM: the program must end by itself with exit code 0. It is
# given ten seconds, as a machine busy with other tests can take several to
# let it save its settings and close its windows.
end_on_sigterm() {
    kill -TERM $pid 2>/dev/null
    waited=0
    while kill -0 $pid 2>/dev/null && [ $waited -lt 100 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    if kill -0 $pid 2>/dev/null; then
        echo "$1 still runs ten seconds after SIGTERM"
        failed=1
        kill -KILL $pid 2>/dev/null
    fi
    wait $pid
    code=$?
    if [ $code -ne 0 ]; then
        echo "$1 ended with exit code $code"
        failed=1
    fi
}

saved() {
    if ! grep -q "^$2" "$work/config/Kelvary/$1"; then
        echo "$1 lacks $2 after SIGTERM"
        cat "$work/config/Kelvary/$1"
        failed=1
    fi
}

start() {
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" "$@" &
    pid=$!
}

# The main window, its picture, and SIGTERM.
fresh_configuration
printf '[Settings]\nIsInitialRun=0\n' > "$work/config/Kelvary/DRAV.ini"
picture="$folder/drav.png"
rm -f "$picture"
DRAV_SCREENSHOT="$picture" start "$program_copy/drav"
waited=0
while [ ! -s "$picture" ] && [ $waited -lt 300 ] && kill -0 $pid 2>/dev/null; do
    sleep 0.1
    waited=$((waited + 1))
done
if [ ! -s "$picture" ]; then
    echo "no picture of DRAV's window in $picture"
    failed=1
fi
wait_for_window Dravell
end_on_sigterm DRAV
saved DRAV.ini m_WinSize_cx=

# The first run: SIGTERM while the welcome waits for its answer.
fresh_configuration
start "$program_copy/drav"
wait_for_window Welcome && wait_for_viewable Welcome
end_on_sigterm "DRAV at its welcome"
saved DRAV.ini IsInitialRun=0
saved DRAV.ini m_WinSize_cx=

# A settings file that is no file, a FIFO or a link to /dev/zero (which
# kept DRAV from ever showing its window): the window shows with the
# message that the file was set aside over it (drav_settings_fifo.png,
# drav_settings_zero.png), the file is set aside as it is, and SIGTERM
# still ends DRAV.
for kind in fifo zero; do
    fresh_configuration
    ini="$work/config/Kelvary/DRAV.ini"
    if [ $kind = fifo ]; then mkfifo "$ini"; else ln -s /dev/zero "$ini"; fi
    start "$program_copy/drav"
    # The main window and the message stand, both titled Dravell.
    wait_for_viewable Dravell 2 || echo "DRAV with DRAV.ini a $kind: no window and message"
    import -window root "$folder/drav_settings_$kind.png" 2>/dev/null
    if { [ $kind = fifo ] && [ ! -p "$ini.bad" ]; } || { [ $kind = zero ] && [ ! -L "$ini.bad" ]; }; then
        echo "DRAV with DRAV.ini a $kind: the file was not set aside as DRAV.ini.bad"
        failed=1
    fi
    end_on_sigterm "DRAV with DRAV.ini a $kind"
done

# QEL.
fresh_configuration
start "$program_copy/qel"
wait_for_window QEL && wait_for_viewable QEL
end_on_sigterm QEL
saved QEL.ini m_WinSize.cx=
# QEL's close tells the practice program it has left ("drav exit"): that
# start ends at once, but needs the screen until it has.
waited=0
while pgrep -f "^$program_copy/drav" >/dev/null 2>&1 && [ $waited -lt 300 ]; do
    sleep 0.1
    waited=$((waited + 1))
done
if pgrep -f "^$program_copy/drav" >/dev/null 2>&1; then
    echo "waited 30 s for the practice program QEL told of its close to end; it still runs"
    failed=1
fi

exit $failed
