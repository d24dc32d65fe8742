#!/bin/sh
# Runs the desktop smoke test on a virtual screen of its own
# (virtual_screen.sh); skipped (77) where there is none. An argument
# --program-folder=DIR is handed to the test as a temporary copy of DIR
# (program_folder.sh).
program="$1"
folder="$2"
mkdir -p "$folder"
shift 2
. "$(dirname "$0")/program_folder.sh"
"$(dirname "$0")/virtual_screen.sh" 1024x768x24 "$program" "$folder" "$@"
