# Sourced by the desktop tests' scripts that start the real programs under
# run_smoke_wm.sh and handle their windows with wmctrl, after setting
# test_name. Skips (77) where wmctrl is not installed; folder and program
# are the script's two arguments (the pictures folder and the program
# folder), work a temporary folder removed when the script ends; fail()
# prints a failure and sets failed to 1.
set -u
if ! command -v wmctrl >/dev/null 2>&1; then
    echo "wmctrl is not installed: $test_name skipped"
    exit 77
fi
folder="$1"
program="$2"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "$test_name: $1"
    failed=1
}
