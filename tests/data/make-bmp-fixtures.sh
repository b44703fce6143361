#!/bin/sh
# Makes the BMP fixtures under bmp/ with ImageMagick and a few lines of Python, so that the
# tests read files that no code of ours wrote. Run by hand; the results are committed.
set -eu
cd "$(dirname "$0")/bmp"
src=$(mktemp --suffix=.png)
trap 'rm -f "$src"' EXIT

# Three tiles of 32 x 32: a gradient, a second gradient, a flat green tile; the bottom-left
# pixel of each tile has a colour of its own (it is the tile's transparent colour).
convert -size 64x32 gradient:'#c86400'-'#0064c8' \( -size 32x32 xc:'#20a040' \) +append \
    -fill '#ff00ff' -draw 'point 0,31' -fill '#00ffff' -draw 'point 32,31' \
    -fill '#ffff00' -draw 'point 64,31' "$src"

convert "$src" -type TrueColor BMP3:strip-24bit.bmp
convert "$src" -type TrueColorAlpha BMP:strip-32bit.bmp
convert "$src" -type TrueColor -define bmp:subtype=RGB565 BMP:strip-16bit.bmp
convert "$src" -colors 64 -type Palette -compress None BMP3:strip-8bit.bmp
convert "$src" -colors 64 -type Palette -compress RLE BMP3:strip-rle8.bmp
convert "$src" -colors 12 -type Palette -compress None BMP3:strip-4bit.bmp
convert "$src" -monochrome BMP3:strip-1bit.bmp
convert "$src" -type TrueColor BMP2:strip-os2.bmp

python3 - <<'PY'
import struct

def fields(b):
    width, height, planes, bits, compression = struct.unpack_from('<iiHHI', b, 18)
    return width, height, bits, struct.unpack_from('<I', b, 10)[0]

# Top-down: the same 24-bit file with its rows in the other order and a negative height.
b = bytearray(open('strip-24bit.bmp', 'rb').read())
width, height, bits, offset = fields(b)
stride = (width * bits + 31) // 32 * 4
rows = [b[offset + r * stride: offset + (r + 1) * stride] for r in range(height)]
b[offset:] = b''.join(reversed(rows))
struct.pack_into('<i', b, 22, -height)
open('strip-topdown.bmp', 'wb').write(b)

# 32 bits without bit fields, the unused fourth byte 0, as Windows writes them.
b = bytearray(open('strip-24bit.bmp', 'rb').read())
width, height, bits, offset = fields(b)
stride = (width * bits + 31) // 32 * 4
pixels = bytearray()
for r in range(height):
    row = b[offset + r * stride: offset + r * stride + width * 3]
    for x in range(width):
        pixels += row[3 * x: 3 * x + 3] + b'\x00'
out = b[:offset] + pixels
struct.pack_into('<I', out, 2, len(out))
struct.pack_into('<H', out, 28, 32)
struct.pack_into('<I', out, 34, len(pixels))
open('strip-32bit-rgb.bmp', 'wb').write(out)

# RLE4: the 4-bit file's rows as runs of equal pixels.
b = bytearray(open('strip-4bit.bmp', 'rb').read())
width, height, bits, offset = fields(b)
stride = (width * 4 + 31) // 32 * 4
data = bytearray()
for r in range(height):
    row = b[offset + r * stride: offset + (r + 1) * stride]
    pixels = [(row[x // 2] >> (4 if x % 2 == 0 else 0)) & 15 for x in range(width)]
    x = 0
    while x < width:
        n = 1
        while x + n < width and n < 255 and pixels[x + n] == pixels[x]:
            n += 1
        data += bytes([n, pixels[x] << 4 | pixels[x]])
        x += n
    data += b'\x00\x00'
data[-2:] = b'\x00\x01'
out = b[:offset] + data
struct.pack_into('<I', out, 2, len(out))
struct.pack_into('<I', out, 30, 2)
struct.pack_into('<I', out, 34, len(data))
open('strip-rle4.bmp', 'wb').write(out)
PY
