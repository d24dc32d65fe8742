#!/bin/sh
# Runs the desktop smoke test on a virtual screen; skipped (77) where there
# is no virtual screen to run it on. An argument --program-folder=DIR is
# handed to the test as a temporary copy of DIR (program_folder.sh).
program="$1"
folder="$2"
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed: desktop smoke test skipped"
    exit 77
fi
mkdir -p "$folder"
shift 2
. "$(dirname "$0")/program_folder.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$program" "$folder" "$@"
