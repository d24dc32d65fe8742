#!/bin/sh
# Prints to PDF files through the print dialog on a virtual screen; the
# program looks at each file's pages (drawn as pictures by pdftoppm, where
# poppler-utils is installed). Skipped (77) where there is no virtual
# screen.
set -u
program="$1"
folder="$2"
dist="$3"
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed: printing smoke test skipped"
    exit 77
fi
mkdir -p "$folder"
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$folder" "$dist"
