#!/bin/sh
# Runs a desktop smoke test on a virtual screen with a window manager
# (openbox) managing its windows, as on a user's desktop; skipped (77)
# where there is no virtual screen or no openbox. An argument
# --program-folder=DIR is handed to the test as a temporary copy of DIR.
# The screen is 1024 x 768 unless KELVARY_SMOKE_SCREEN gives another
# (width x height x depth).
set -u
if [ "${1:-}" != "--on-screen" ]; then
    if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v openbox >/dev/null 2>&1; then
        echo "xvfb-run or openbox is not installed: desktop smoke test with a window manager skipped"
        exit 77
    fi
    mkdir -p "$2"
    exec xvfb-run -a -s "-screen 0 ${KELVARY_SMOKE_SCREEN:-1024x768x24}" "$0" --on-screen "$@"
fi
shift
. "$(dirname "$0")/program_folder.sh"
openbox >/dev/null 2>&1 &
manager=$!
sleep 1
"$@"
code=$?
kill $manager 2>/dev/null
exit $code
