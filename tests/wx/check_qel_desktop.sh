#!/bin/sh
# make install-qel-desktop into a scratch data folder: QEL's desktop entry
# starts the program of the build with the file, for the books' file type,
# whose pattern is *.qel.
set -eu
source_dir="$1"
build_dir="$2"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
make -s -C "$source_dir" install-qel-desktop DATA_HOME="$data" BUILD_DIR="$build_dir" >/dev/null 2>&1
entry="$data/applications/qel.desktop"
types="$data/mime/packages/qel-book.xml"
grep -qx "Exec=\"$build_dir/dist/qel\" %f" "$entry" || { echo "wrong Exec line in $entry"; exit 1; }
type=$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$entry")
[ -n "$type" ] || { echo "no MimeType in $entry"; exit 1; }
grep -q "<mime-type type=\"$type\">" "$types" || { echo "$type is not defined in $types"; exit 1; }
grep -q '<glob pattern="\*.qel"/>' "$types" || { echo "no *.qel pattern in $types"; exit 1; }
echo "QEL's desktop entry opens $type (*.qel) with $build_dir/dist/qel"
