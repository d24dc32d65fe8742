#!/bin/sh
# Starts the real DRAV on a virtual screen with a fresh configuration
# folder: its window titled "Dravell" must show (a picture of it is kept as
# drav.png in the artefacts folder), and a request to close it must end it
# with exit code 0 and its settings saved. Skipped (77) where there is no
# virtual screen to run it on.
set -u

if [ "${1:-}" != "--on-screen" ]; then
    program="$1"
    folder="$2"
    if ! command -v xvfb-run >/dev/null 2>&1; then
        echo "xvfb-run is not installed: DRAV's smoke test skipped"
        exit 77
    fi
    mkdir -p "$folder"
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --on-screen "$program" "$folder"
fi

program="$2"
folder="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/Kelvary" "$work/runtime"
chmod 700 "$work/runtime"
# Not the first run: no welcome to answer.
printf '[Settings]\nIsInitialRun=0\n' > "$work/config/Kelvary/DRAV.ini"
picture="$folder/drav.png"
rm -f "$picture"

XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" DRAV_SCREENSHOT="$picture" "$program" &
pid=$!

waited=0
while [ ! -s "$picture" ] && [ $waited -lt 300 ] && kill -0 $pid 2>/dev/null; do
    sleep 0.1
    waited=$((waited + 1))
done
failed=0
if [ ! -s "$picture" ]; then
    echo "no picture of DRAV's window in $picture"
    failed=1
fi
if command -v xwininfo >/dev/null 2>&1; then
    if ! xwininfo -root -tree | grep -q '"Dravell"'; then
        echo "no window titled \"Dravell\""
        xwininfo -root -tree | grep '"' | head -20
        failed=1
    fi
else
    echo "xwininfo is not installed: the window's title is not checked"
fi

kill -TERM $pid 2>/dev/null
wait $pid
code=$?
if [ $code -ne 0 ]; then
    echo "DRAV ended with exit code $code"
    failed=1
fi
if ! grep -q '^m_WinSize_cx=' "$work/config/Kelvary/DRAV.ini"; then
    echo "DRAV did not save its display settings"
    cat "$work/config/Kelvary/DRAV.ini"
    failed=1
fi
exit $failed
