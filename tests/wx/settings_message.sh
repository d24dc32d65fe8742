#!/bin/sh
# Settings that cannot be saved are told on screen once a run, under a
# window manager, with DRAV and QEL closed by the manager's close as a user
# closes them. The settings file's lock a folder (a failure that running as
# root does not get past either): from the start, the message shows at the
# start and not again at the close; made a folder only after the start, the
# message shows at the close. Pictures: settings_message_<case>.png.
#
# Run by run_smoke_wm.sh (which starts openbox on the virtual screen):
#   settings_message.sh <pictures folder> <program folder>
test_name="settings message test"
. "$(dirname "$0")/wm_script.sh"
ini_dir="$work/config/Kelvary"

# The program's windows as "id width" lines, widest first.
windows() {
    wmctrl -lpG | awk -v pid=$pid '$3 == pid {print $1, $6}' | sort -k2 -n -r
}
# The program's windows other than its main window.
others() {
    windows | awk -v main="$main" '$1 != main {print $1}'
}

# Waits (at most 20 s) until the command prints something, or the program
# has ended.
wait_for() {
    waited=0
    while [ -z "$("$@")" ] && kill -0 $pid 2>/dev/null && [ $waited -lt 200 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    [ -n "$("$@")" ]
}
# Waits (at most 20 s) until the window (id) stands still: the same place
# and size at two looks in a row, the window manager done with it.
wait_still() {
    waited=0
    last=
    while [ $waited -lt 200 ]; do
        now=$(wmctrl -lG | awk -v id="$1" '$1 == id {print $3, $4, $5, $6}')
        [ -n "$now" ] && [ "$now" = "$last" ] && return 0
        last=$now
        sleep 0.1
        waited=$((waited + 1))
    done
    return 1
}
main_window() {
    windows | awk '$2 >= 500 {print $1; exit}'
}

# One run: the program and its settings file's name, and when the file's
# lock becomes a folder: at the start or later, after the start.
run() {
    name="$1_$3"
    rm -rf "$work/config" "$work/runtime"
    mkdir -p "$ini_dir" "$work/runtime"
    chmod 700 "$work/runtime"
    printf '[Settings]\nIsInitialRun=0\n' > "$ini_dir/$2.ini"
    [ "$3" = start ] && mkdir "$ini_dir/$2.ini.lock"
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" "$program/$1" &
    pid=$!
    main=
    if ! wait_for main_window; then
        fail "$name: no main window"
    fi
    main=$(main_window)
    if [ "$3" = start ]; then
        if wait_for others; then
            for id in $(others); do wait_still "$id"; done
            import -window root "$folder/settings_message_${name}_start.png" 2>/dev/null
            [ "$(others | grep -c .)" -eq 1 ] || fail "$name: more than one message at the start"
            for id in $(others); do wmctrl -ic "$id"; done
        else
            fail "$name: no message at the start"
        fi
    else
        # That no message comes is an absence: the program is given a
        # second, as long as a message takes to show on a quiet machine
        # many times over, once its main window stands.
        wait_still "$main"
        sleep 1
        [ -z "$(others)" ] || fail "$name: a message at the start"
        rm -f "$ini_dir/$2.ini.lock"
        mkdir "$ini_dir/$2.ini.lock"
    fi
    # The start's message gone, the main window stands alone.
    waited=0
    while [ -n "$(others)" ] && [ $waited -lt 200 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    [ -z "$(others)" ] || fail "$name: waited 20 s for the message at the start to close; still up: $(others)"
    wait_still "$main" || fail "$name: waited 20 s for the main window to stand still"
    # Closed as by the title bar's close button; every message shown while
    # it ends is pictured, counted and closed.
    wmctrl -ic "$main"
    seen=
    waited=0
    while kill -0 $pid 2>/dev/null && [ $waited -lt 100 ]; do
        for id in $(others); do
            case " $seen " in *" $id "*) continue ;; esac
            seen="$seen $id"
            wait_still "$id"
            import -window root "$folder/settings_message_${name}_close.png" 2>/dev/null
            wmctrl -ic "$id"
        done
        sleep 0.1
        waited=$((waited + 1))
    done
    if kill -0 $pid 2>/dev/null; then
        fail "$name: $1 still runs ten seconds after its close"
        kill -KILL $pid 2>/dev/null
    fi
    wait $pid
    code=$?
    [ $code -eq 0 ] || fail "$name: $1 ended with exit code $code"
    shown=$(echo $seen | wc -w)
    expected=$([ "$3" = start ] && echo 0 || echo 1)
    [ "$shown" -eq "$expected" ] || fail "$name: $shown messages at the close, not $expected"
}

run drav DRAV start
run drav DRAV later
run qel QEL start
run qel QEL later
exit $failed
