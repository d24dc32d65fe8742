#!/bin/sh
# Runs a command on a virtual screen of its own and gives back its exit
# code; 77 (skipped) where Xvfb or xauth is not installed:
#
#   virtual_screen.sh <width>x<height>x<depth> <command> [arguments...]
#
# The server picks a free display number itself (-displayfd) and says it
# once it accepts clients, so tests started at the same moment never share
# a display and the command never starts before its server is there. The
# server admits only holders of a cookie of this run (its own authority
# file, XAUTHORITY for the command), and only this server is stopped at the
# end, whatever else runs on the computer.
set -u
size="$1"
shift
for tool in Xvfb xauth; do
    if ! command -v $tool >/dev/null 2>&1; then
        echo "$tool is not installed: desktop test skipped"
        exit 77
    fi
done
screen_dir=$(mktemp -d "${TMPDIR:-/tmp}/kelvary-screen.XXXXXX") || exit 1
server=
stop_server() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
        server=
    fi
    rm -rf "$screen_dir"
}
trap stop_server EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# The server reads every cookie of its authority file, whatever display the
# entry names; the command's entry names the display once it is known.
auth="$screen_dir/Xauthority"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
[ ${#cookie} -eq 32 ] || { echo "virtual screen: no cookie for the server"; exit 1; }
: >"$auth"
xauth -q -f "$auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie" || exit 1

# The server writes its display number to the pipe when it is ready; the
# pipe reads empty when it ends first. It never resets: a server resets
# when its last client goes, and a client still connecting then (a program
# starting while a script polls the screen with xwininfo) is cut off and
# cannot open the display.
mkfifo "$screen_dir/display" || exit 1
Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset -auth "$auth" \
    3>"$screen_dir/display" >"$screen_dir/server.log" 2>&1 &
server=$!
read -r display <"$screen_dir/display"
case "$display" in
'' | *[!0-9]*)
    echo "virtual screen: Xvfb did not start:"
    tail -n 5 "$screen_dir/server.log"
    exit 1 ;;
esac
xauth -q -f "$auth" add ":$display" MIT-MAGIC-COOKIE-1 "$cookie" || exit 1

DISPLAY=":$display" XAUTHORITY="$auth" "$@"
code=$?
exit $code
