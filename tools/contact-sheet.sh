#!/usr/bin/env bash
# Render every SVG of a folder into labelled contact sheets, to judge pictures
# at the size the game shows them.
#
#   tools/contact-sheet.sh DIR [OUT_PREFIX] [COLUMNS]
#
# Writes OUT_PREFIX-40.png (each picture at 40x40 px, on a bag-slot tile),
# OUT_PREFIX-80.png (the 2x version) and OUT_PREFIX-40zoom.png (the 40 px
# renders blown up 2x without smoothing, to see what a 40 px render really
# holds). OUT_PREFIX defaults to /tmp/contact-sheet. It also warns about SVG
# features that Qt's SVG Tiny 1.2 renderer does not draw.
# Needs the packages in tools/packages-art.txt.
set -euo pipefail

dir=${1:?usage: contact-sheet.sh DIR [OUT_PREFIX] [COLUMNS]}
out=${2:-/tmp/contact-sheet}
cols=${3:-10}

for tool in rsvg-convert montage convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool: apt-get install -y \$(cat tools/packages-art.txt)" >&2; exit 1; }
done

shopt -s nullglob
files=("$dir"/*.svg)
[ ${#files[@]} -gt 0 ] || { echo "no SVG files in $dir" >&2; exit 1; }

# Features the game's renderer ignores or that the style forbids.
bad='<(filter|mask|clipPath|pattern|text|style|image|use|foreignObject)[ >/]|xlink:href|url\(#[^)]*\)[^"]*"[^>]*(filter|mask|clip)|inkscape|sodipodi|<metadata'
warned=0
for f in "${files[@]}"; do
    if grep -Eq "$bad" "$f"; then
        echo "warning: $(basename "$f") uses a feature SVG Tiny 1.2 / the style rules out:" >&2
        grep -Eon "$bad" "$f" | head -3 >&2
        warned=1
    fi
    # Qt's renderer drops zero-length segments, so a dot drawn as "h0" vanishes
    # in the game while rsvg still shows it: draw dots as "h.5" or circles.
    if grep -Eq 'd="[^"]*[hHvV]0([^.0-9]|$)' "$f"; then
        echo "warning: $(basename "$f") has a zero-length dot (h0/v0) that Qt will not draw" >&2
        warned=1
    fi
    if ! grep -q 'viewBox="0 0 64 64"' "$f"; then
        echo "warning: $(basename "$f") is not drawn in the 64-unit box" >&2
        warned=1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for f in "${files[@]}"; do
    name=$(basename "$f" .svg)
    for size in 40 80; do
        rsvg-convert -w "$size" -h "$size" "$f" -o "$work/$name.$size.raw.png"
        pad=$((size / 5))
        # The bag slot: a rounded well-coloured tile, as in the game.
        convert -size $((size + 2 * pad))x$((size + 2 * pad)) xc:none \
            -fill '#EADFC8' -draw "roundrectangle 0,0 $((size + 2 * pad - 1)),$((size + 2 * pad - 1)) $pad,$pad" \
            "$work/$name.$size.raw.png" -gravity center -composite "$work/$name.$size.png"
    done
    convert "$work/$name.40.png" -filter point -resize 200% "$work/$name.40zoom.png"
done

sheet() {
    local suffix=$1 pointsize=$2
    local list=()
    for f in "${files[@]}"; do
        list+=(-label "$(basename "$f" .svg)" "$work/$(basename "$f" .svg).$suffix.png")
    done
    montage "${list[@]}" -tile "${cols}x" -geometry +6+6 -pointsize "$pointsize" \
        -fill '#2B2A33' -background '#FBF3E4' "$out-$suffix.png"
    echo "$out-$suffix.png"
}
sheet 40 9
sheet 80 12
sheet 40zoom 12
exit $warned
