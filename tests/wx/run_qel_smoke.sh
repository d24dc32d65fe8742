#!/bin/sh
# Takes QEL's pictures on a virtual screen, one run of the smoke program for
# each, until it answers 3 (no such picture). Skipped (77) where there is
# no virtual screen to run it on.
set -u

if [ "${1:-}" != "--on-screen" ]; then
    mkdir -p "$2"
    exec "$(dirname "$0")/virtual_screen.sh" 1600x1200x24 "$0" --on-screen "$@"
fi

. "$(dirname "$0")/program_folder.sh"
program="$2"
folder="$3"
dist="$4"
failed=0
number=0
while :; do
    "$program" "$folder" "$dist" $number
    code=$?
    [ $code -eq 3 ] && break
    [ $code -ne 0 ] && failed=1
    number=$((number + 1))
done
rm -f "$folder"/wx_qel_smoke*.ini "$folder"/wx_qel_smoke*.ini.lock
[ $number -gt 0 ] || failed=1
exit $failed
