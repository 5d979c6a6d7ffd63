# SPDX-License-Identifier: MIT
"""Just enough PNG reading for the artwork script: 8-bit RGB or RGBA, not interlaced.

That is what rsvg-convert writes; reading it here keeps the script's needs down to
rsvg-convert and cjpeg. The pictures read are written on as PPM for cjpeg, as PNG for the
program's icons and as BMP for the Windows installer.
"""

import struct
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_rgba(path):
    """Returns (width, height, pixels) with pixels as bytes, 4 per pixel, rows top down."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError("%s: not a PNG file" % path)
    pos = len(PNG_SIGNATURE)
    idat = []
    width = height = colour_type = None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos : pos + 8])
        chunk = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", chunk)
            if depth != 8 or colour_type not in (2, 6) or interlace:
                raise ValueError("%s: only 8-bit RGB/RGBA PNG without interlacing is read" % path)
        elif kind == b"IDAT":
            idat.append(chunk)
        elif kind == b"IEND":
            break
    channels = 4 if colour_type == 6 else 3
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    out = bytearray()
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1 : start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                upper_left = previous[i - channels] if i >= channels else 0
                line[i] = (line[i] + _paeth(left, up, upper_left)) & 0xFF
        previous = line
        if channels == 4:
            out += line
        else:
            for x in range(width):
                out += line[x * 3 : x * 3 + 3] + b"\xff"
    return width, height, bytes(out)


def _opaque(rgba, backdrop):
    """Three bytes a pixel, red first: the picture laid over an opaque backdrop."""
    out = bytearray()
    for i in range(0, len(rgba), 4):
        a = rgba[i + 3]
        for c in range(3):
            out.append((rgba[i + c] * a + backdrop[c] * (255 - a) + 127) // 255)
    return out


def write_ppm(path, width, height, rgba, backdrop=(255, 255, 255)):
    """Writes the picture as binary PPM for cjpeg, laid over an opaque backdrop."""
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height) + _opaque(rgba, backdrop))


def write_bmp(path, width, height, rgba, backdrop=(255, 255, 255)):
    """Writes the picture as an uncompressed 24-bit BMP, laid over an opaque backdrop.

    That is the kind of bitmap the NSIS installer pages take.
    """
    rgb = _opaque(rgba, backdrop)
    stride = width * 3
    padding = b"\0" * (-stride % 4)
    rows = []
    for y in range(height - 1, -1, -1):
        row = rgb[y * stride : (y + 1) * stride]
        row[0::3], row[2::3] = row[2::3], row[0::3]
        rows.append(bytes(row) + padding)
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def write_png(path, width, height, rgba):
    """Writes 8-bit RGBA with every row unfiltered.

    The program decodes its window and toolbar icons at start-up; undoing a row filter, the
    Paeth filter above all, costs the decoder more than the few extra bytes an unfiltered row
    adds to the file.
    """

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    stride = width * 4
    raw = b"".join(b"\x00" + rgba[y * stride : (y + 1) * stride] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(PNG_SIGNATURE)
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))
