#!/usr/bin/env python3
# Makes the skins under check/layouts/: files whose layout tests every reading rule of the
# blocks and of the INI text around and inside them, small enough to read in a hex viewer.
# Run by hand; the results are committed, with the checker's reports on them in
# check/layouts/expected/ (see CheckerFormats.LayoutsMatchTheirGoldenFiles).
import base64
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check', 'layouts')


def bmp24(width, height, seed):
    """A 24-bit BMP file of some colours."""
    stride = (width * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(height):
        row = bytes((seed * 37 + x * 11 + y * 5) % 256 for x in range(width * 3))
        pixels += row + bytes(stride - width * 3)
    return (b'BM' + struct.pack('<IHHI', 54 + len(pixels), 0, 0, 54) +
            struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 0, 0, 0, 0) +
            pixels)


def block(bmp, eol=b'\r\n'):
    """The base64 lines of a block, as the editor writes them."""
    text = base64.b64encode(bmp)
    lines = [text[i:i + 64] for i in range(0, len(text), 64)]
    if len(bmp) % 48 == 0:
        lines.append(b'')
    return b''.join(line + eol for line in lines)


def lines(*texts, eol=b'\r\n'):
    return b''.join(text + eol for text in texts)


def skin(text, *blocks, end=b'[END]\r\n'):
    """The text's lines, each (marker, data) block, then `end` when there is a block."""
    data = lines(*text)
    for marker, body in blocks:
        data += marker + b'\r\n' + body
    return data + (end if blocks else b'')


STRIP = bmp24(8, 2, 1)   # 4 tiles, 102 bytes: no padding
PADDED = bmp24(6, 2, 3)  # 3 tiles, 94 bytes: the last line ends in "=="
BACK = bmp24(4, 4, 5)
SKIN = [b'[SKIN]', b'Floor=0', b'Goal=1', b'Pack=2', b'Pack_Goal=3', b'Man=1', b'Wall=0',
        b'Transparent=0101']
KEYS = SKIN[1:]
DESCRIPTION = [b'[DESCRIPTION]', b'Title=Layout', b'Copyright=Nobody']
TEXT = SKIN + DESCRIPTION

FIXTURES = {
    'both-blocks': skin(TEXT, (b'[IMAGE]', block(STRIP)), (b'[BACKGROUND]', block(PADDED))),
    'reversed-blocks':
        skin(TEXT, (b'[BACKGROUND]', block(BACK)), (b'[IMAGE]', block(STRIP))),
    'blocks-without-text':
        skin([], (b'[IMAGE]', block(STRIP)), (b'[BACKGROUND]', block(BACK))),
    'background-only': skin(TEXT, (b'[BACKGROUND]', block(BACK))),
    'external-strip-and-block':
        skin([b'[SKIN]', b'Image_File=missing.bmp'] + KEYS + DESCRIPTION,
             (b'[IMAGE]', block(STRIP))),
    # The padding line holds "=": a key line of section IMAGE.
    'padding-key':
        skin([b'[SKIN]', b'Floor=0', b'Goal=1', b'Pack=2', b'Pack_Goal=0', b'Man=1', b'Wall=0',
              b'Transparent=010'] + DESCRIPTION, (b'[IMAGE]', block(PADDED))),
    # The first section of a name counts, also when it stands after [END].
    'sections-after-end':
        skin(SKIN, (b'[IMAGE]', block(STRIP)),
             end=lines(b'[END]', b'[DESCRIPTION]', b'Title=After the end', b'Copyright=c',
                       b'[SKIN]', b'Floor=3', b'Goal=9')),
    'duplicate-sections-after-end':
        skin(TEXT, (b'[IMAGE]', block(STRIP)),
             end=lines(b'[END]', b'[SKIN]', b'Floor=2', b'[END]', b'X=1')),
    # Keys after [END] are in section END, not in the last section of the text.
    'keys-in-end-section':
        skin(SKIN + [b'[DESCRIPTION]', b'Copyright=c'], (b'[IMAGE]', block(STRIP)),
             end=lines(b'[END] and more', b'Title=Lost', b'Floor=3')),
    # Only the first [IMAGE] block is read; the lines of the second are INI lines, where an
    # indented header ends no block and opens the only SKIN section.
    'image-twice':
        skin(DESCRIPTION, (b'[IMAGE]', block(STRIP)),
             (b'[IMAGE]', b' [SKIN]\r\n' + lines(*KEYS) + block(PADDED))),
    # The only SKIN section stands inside the background's data.
    'equals-in-base64':
        skin([b'[DESCRIPTION]', b'Title=t', b'Copyright=c'], (b'[IMAGE]', block(STRIP)),
             (b'[BACKGROUND]', block(PADDED) + b'\t[SKIN]\r\n' + lines(*KEYS) + b';Floor=2\r\n')),
    'keys-before-any-section':
        skin([b'Floor=0', b'Title=x', b'[SKIN]'] + KEYS[1:] + DESCRIPTION,
             (b'[IMAGE]', block(STRIP))),
    # Markers are compared over their length and case-sensitively at the line's start.
    'markers-with-trailing-text':
        skin(TEXT, (b'[IMAGE] the strip', block(STRIP)), (b'[BACKGROUND]]=x', block(BACK)),
             end=b'[END]=1\r\n'),
    'indented-markers':
        skin(SKIN + [b'  [IMAGE]', b'Floor=5', b'[image]', b'\t[BACKGROUND]'] + DESCRIPTION,
             (b'[IMAGE]', block(STRIP))),
    'image-first-line': skin([], (b'[IMAGE]', block(STRIP)), end=lines(b'[END]', *TEXT)),
    # An indented "[" in the data ends no block; one at the line's start does.
    'bracket-inside-block':
        skin(TEXT, (b'[IMAGE]', block(STRIP)),
             (b'[BACKGROUND]', block(BACK)[:66] + b' [END]\r\n' + block(BACK)[66:])),
    'bracket-ends-block-early':
        skin(TEXT, (b'[IMAGE]', block(STRIP)[:66] + b'[x\r\n' + block(STRIP)[66:])),
    'empty-block': skin(TEXT, (b'[IMAGE]', b'')),
    'blank-lines-in-block':
        skin(TEXT, (b'[IMAGE]',
                    b'\r\n' + block(STRIP).replace(b'\r\n', b'\r\n\r\n', 1) + b'  \r\n')),
    'unterminated': skin(TEXT, (b'[IMAGE]', block(STRIP)), end=b''),
    'unterminated-background':
        skin(TEXT, (b'[IMAGE]', block(STRIP)), (b'[BACKGROUND]', block(BACK)), end=b''),
    'end-without-line-end': skin(TEXT, (b'[IMAGE]', block(STRIP)), end=b'[END]'),
    'marker-without-line-end': lines(*TEXT) + b'[IMAGE]',
    'lf-only': lines(*TEXT, eol=b'\n') + b'[IMAGE]\n' + block(STRIP, b'\n') + b'[END]\n',
    # A CR alone ends no line: the marker line holds the whole block.
    'cr-only': skin(TEXT, (b'[IMAGE]', block(STRIP, b'\r')), end=b'[END]\r'),
    'cr-only-file': lines(*TEXT, eol=b'\r') + b'[IMAGE]\r' + block(STRIP, b'\r') + b'[END]\r',
    'cr-before-cr-lf':
        lines(b'[SKIN]\r', b'Floor=0\r', *KEYS[1:3], b'Pack_Goal=3\r', *KEYS[4:6], *DESCRIPTION)
        + b'[IMAGE]\r\r\n' + block(STRIP) + b'[END]\r\r\n',
    'nul-bytes':
        skin([b'[SKIN]', b'Floor=0\0', b'Goal=1', b'Pack=2', b'Pack_Goal=3', b'Man=\x001',
              b'Wall=0', b'[DESCRIPTION]', b'Title=a\0b', b'Copyright=c'],
             (b'[IMAGE]', block(STRIP)),
             end=lines(b'[END]', b'\0[END]', b'\0[SKIN]', b'[\0]', b'Floor\0=1')),
    'long-lines':
        skin(SKIN + [b'; ' + b'x' * 120] + DESCRIPTION,
             (b'[IMAGE]', block(STRIP)[:66] + b'A' * 130 + b'\r\n' + block(STRIP)[66:]),
             end=lines(b'[END]', b'=' * 150)),
    'only-end': b'[END]\r\n',
    'empty': b'',
}

os.makedirs(OUT, exist_ok=True)
for name, data in FIXTURES.items():
    with open(os.path.join(OUT, name + '.skn'), 'wb') as f:
        f.write(data)
