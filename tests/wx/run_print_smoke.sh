#!/bin/sh
# Prints to PDF files through the print dialog on a virtual screen of its
# own (virtual_screen.sh); the program looks at each file's pages (drawn as
# pictures by pdftoppm, where poppler-utils is installed). Skipped (77)
# where there is no virtual screen.
set -u
program="$1"
folder="$2"
dist="$3"
mkdir -p "$folder"
exec "$(dirname "$0")/virtual_screen.sh" 1280x1024x24 "$program" "$folder" "$dist"
