#!/bin/sh
# Prints to PDF files on a virtual screen, then checks that each file holds
# one page (with pdfinfo, where poppler-utils is installed). Skipped (77)
# where there is no virtual screen.
set -u
program="$1"
folder="$2"
dist="$3"
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed: printing smoke test skipped"
    exit 77
fi
mkdir -p "$folder"
files="deal_info.pdf table.pdf rubber_score.pdf qel_page.pdf"
for file in $files; do rm -f "$folder/$file"; done
xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$folder" "$dist" || exit 1
if ! command -v pdfinfo >/dev/null 2>&1; then
    echo "pdfinfo is not installed: the pages are not counted"
    exit 0
fi
failed=0
for file in $files; do
    pages=$(pdfinfo "$folder/$file" 2>/dev/null | sed -n 's/^Pages: *//p')
    echo "$file: ${pages:-no} pages"
    [ "$pages" = 1 ] || failed=1
done
exit $failed
