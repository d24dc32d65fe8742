#!/bin/sh
# make install-qel-desktop into a scratch data folder, then ask the desktop
# (GIO, as the file manager does) what it makes of a lesson book there: the
# file is of the books' type, and that type opens in QEL's desktop entry,
# which starts the program of the build with the file.
set -eu
source_dir="$1"
build_dir="$2"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The scratch folder is the user's data folder for the make and every
# question after it; the system's folders stay where they are.
XDG_DATA_HOME="$data"
export XDG_DATA_HOME
# GIO answers in the words the script reads.
LC_ALL=C
export LC_ALL
if ! out=$(make -s -C "$source_dir" install-qel-desktop DATA_HOME="$data" BUILD_DIR="$build_dir" 2>&1); then
    echo "make install-qel-desktop failed: $out"
    exit 1
fi
book="$data/book.qel"
printf 'A lesson book\n' > "$book"
type=$(gio info -a standard::content-type "$book" | sed -n 's/^ *standard::content-type: //p')
[ "$type" = "application/x-qel-book" ] || { echo "the desktop takes $book for ${type:-nothing}, not a lesson book"; exit 1; }
answer=$(gio mime "$type")
default=$(printf '%s\n' "$answer" | sed -n 's/^Default application for .*: //p')
[ "$default" = "qel.desktop" ] || { echo "the desktop opens $type with ${default:-no application}: $answer"; exit 1; }
entry="$data/applications/$default"
grep -qx "Exec=\"$build_dir/dist/qel\" %f" "$entry" || { echo "wrong Exec line in $entry"; exit 1; }
echo "The desktop opens $book ($type) with $default, which starts $build_dir/dist/qel"
