#!/bin/sh
# Makes the image fixtures under images/ with ImageMagick: the strip of make-bmp-fixtures.sh
# in the formats that artists paint in, so that the tests read files that no code of ours
# wrote. Run by hand; the results are committed.
set -eu
cd "$(dirname "$0")"
mkdir -p images
src=$(mktemp --suffix=.png)
trap 'rm -f "$src"' EXIT

convert -size 64x32 gradient:'#c86400'-'#0064c8' \( -size 32x32 xc:'#20a040' \) +append \
    -fill '#ff00ff' -draw 'point 0,31' -fill '#00ffff' -draw 'point 32,31' \
    -fill '#ffff00' -draw 'point 64,31' "$src"

convert "$src" -type TrueColor PNG24:images/strip-rgb.png
convert "$src" -colors 32 PNG8:images/strip-indexed.png
convert "$src" -colors 32 GIF:images/strip.gif
# Half transparent on the left tile, its bottom-left pixel wholly transparent, opaque
# elsewhere; the colour stays in every pixel.
convert "$src" \( -size 32x32 xc:'gray(50%)' -size 64x32 xc:white +append \
    -fill black -draw 'point 0,31' \) \
    -alpha off -compose CopyOpacity -composite PNG32:images/strip-alpha.png
# A PNG cut off inside its pixel data.
head -c 200 images/strip-rgb.png >images/strip-broken.png
