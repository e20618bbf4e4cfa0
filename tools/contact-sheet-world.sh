#!/bin/sh
# Contact sheets for the world pictures (everything under content/art but the items).
# Each icon folder gives one sheet with every picture at 40 px and at 2x (80 px);
# the maps, the city and the scenes are rendered at full size.
# Usage: tools/contact-sheet-world.sh [out-dir]   (default /tmp/contact-world)
# Needs the packages in tools/packages-art.txt (rsvg-convert and montage).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
art="$root/content/art"
out=${1:-/tmp/contact-world}
mkdir -p "$out"
for dir in "$art"/*/; do
    name=$(basename "$dir")
    [ "$name" = items ] && continue
    tmp="$out/.$name"
    rm -rf "$tmp"; mkdir -p "$tmp"
    case $name in
    maps|city|scenes)
        for f in "$dir"*.svg; do
            [ -e "$f" ] || continue
            rsvg-convert -w 800 "$f" -o "$out/$name-$(basename "$f" .svg).png"
        done
        ;;
    *)
        for f in "$dir"*.svg; do
            [ -e "$f" ] || continue
            b=$(basename "$f" .svg)
            rsvg-convert -a -w 40 -h 40 "$f" -o "$tmp/$b-40.png"
            rsvg-convert -a -w 80 -h 80 "$f" -o "$tmp/$b-80.png"
            montage "$tmp/$b-40.png" "$tmp/$b-80.png" -tile 2x1 -geometry +4+4 \
                -background '#FBF3E4' "$tmp/$b.png"
        done
        ls "$tmp"/*-40.png >/dev/null 2>&1 || continue
        montage -label '%t' $(ls "$tmp"/*.png | grep -v -e '-40.png' -e '-80.png') \
            -tile 6x -geometry +6+6 -pointsize 11 -background '#FBF3E4' "$out/$name.png"
        ;;
    esac
    rm -rf "$tmp"
done
echo "sheets in $out"
