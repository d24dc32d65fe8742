#!/bin/sh
# Runs a desktop smoke test on a virtual screen of its own
# (virtual_screen.sh) with a window manager (openbox) managing its windows,
# as on a user's desktop; skipped (77) where there is no virtual screen or
# no openbox. An argument --program-folder=DIR is handed to the test as a
# temporary copy of DIR. The screen is 1024 x 768 unless
# KELVARY_SMOKE_SCREEN gives another (width x height x depth).
set -u
if [ "${1:-}" != "--on-screen" ]; then
    if ! command -v openbox >/dev/null 2>&1; then
        echo "openbox is not installed: desktop smoke test with a window manager skipped"
        exit 77
    fi
    mkdir -p "$2"
    exec "$(dirname "$0")/virtual_screen.sh" "${KELVARY_SMOKE_SCREEN:-1024x768x24}" "$0" --on-screen "$@"
fi
shift
. "$(dirname "$0")/program_folder.sh"
openbox >/dev/null 2>&1 &
manager=$!
# The test starts once openbox manages the screen: from then on every
# window the test maps is placed and framed by it.
waited=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! kill -0 $manager 2>/dev/null || [ $waited -ge 600 ]; then
        echo "openbox did not take the virtual screen"
        exit 1
    fi
    sleep 0.05
    waited=$((waited + 1))
done
"$@"
code=$?
kill $manager 2>/dev/null
wait $manager 2>/dev/null
exit $code
