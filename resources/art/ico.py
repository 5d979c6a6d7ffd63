# SPDX-License-Identifier: MIT
"""Writes the Windows icon file: 256-colour and 32-bit images in one .ico.

Written by hand rather than with an image tool so that the file holds exactly the images
asked for, in the kinds asked for: palette entries as 8-bit BMP with a 1-bit mask, 32-bit
entries as BMP with alpha, and the 256 px entry as PNG as Windows expects.
"""

import struct


def _row_padded(data):
    return data + b"\0" * (-len(data) % 4)


def _and_mask(width, height, rgba, threshold):
    """1-bit transparency mask, bottom row first; a set bit is a see-through pixel."""
    rows = []
    for y in range(height - 1, -1, -1):
        bits = bytearray((width + 7) // 8)
        for x in range(width):
            if rgba[(y * width + x) * 4 + 3] < threshold:
                bits[x // 8] |= 0x80 >> (x % 8)
        rows.append(_row_padded(bytes(bits)))
    return b"".join(rows)


def _bmp_header(width, height, bits, image_size, colours):
    return struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bits, 0, image_size, 0, 0, colours, 0)


def bmp32(width, height, rgba):
    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b, a = rgba[(y * width + x) * 4 : (y * width + x) * 4 + 4]
            row += bytes((b, g, r, a))
        rows.append(bytes(row))
    xor = b"".join(rows)
    mask = _and_mask(width, height, rgba, 1)
    return _bmp_header(width, height, 32, len(xor) + len(mask), 0) + xor + mask


def _median_cut(colours, limit):
    """Palette of at most `limit` colours for a {colour: count} table (deterministic)."""
    boxes = [sorted(colours.items())]
    while len(boxes) < limit:
        best, best_score = None, 0
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            spans = [max(c[0][k] for c in box) - min(c[0][k] for c in box) for k in range(3)]
            score = max(spans) * sum(n for _, n in box)
            if score > best_score:
                best, best_score = i, score
        if best is None:
            break
        box = boxes.pop(best)
        spans = [max(c[0][k] for c in box) - min(c[0][k] for c in box) for k in range(3)]
        axis = spans.index(max(spans))
        box.sort(key=lambda item: (item[0][axis], item[0]))
        total = sum(n for _, n in box)
        running, cut = 0, 1
        for cut in range(1, len(box)):
            running += box[cut - 1][1]
            if running * 2 >= total:
                break
        boxes += [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        total = sum(n for _, n in box)
        palette.append(tuple((sum(c[k] * n for c, n in box) + total // 2) // total for k in range(3)))
    return palette


def bmp8(width, height, rgba):
    """256-colour entry: opaque where alpha is at least half, colours reduced by median cut."""
    counts = {}
    for i in range(0, len(rgba), 4):
        if rgba[i + 3] >= 128:
            c = tuple(rgba[i : i + 3])
            counts[c] = counts.get(c, 0) + 1
    palette = sorted(counts) if len(counts) <= 256 else _median_cut(counts, 256)
    nearest = {}

    def index_of(c):
        if c not in nearest:
            nearest[c] = min(range(len(palette)), key=lambda j: sum((c[k] - palette[j][k]) ** 2 for k in range(3)))
        return nearest[c]

    rows = []
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            p = (y * width + x) * 4
            row.append(index_of(tuple(rgba[p : p + 3])) if rgba[p + 3] >= 128 else 0)
        rows.append(_row_padded(bytes(row)))
    xor = b"".join(rows)
    mask = _and_mask(width, height, rgba, 128)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette) + b"\0\0\0\0" * (256 - len(palette))
    return _bmp_header(width, height, 8, len(xor) + len(mask), 256) + table + xor + mask


def write_ico(path, entries):
    """entries: (size, bits, image bytes) in the order they go into the file."""
    header = struct.pack("<HHH", 0, 1, len(entries))
    offset = len(header) + 16 * len(entries)
    directory, images = b"", b""
    for size, bits, data in entries:
        dim = 0 if size >= 256 else size
        directory += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, bits, len(data), offset + len(images))
        images += data
    with open(path, "wb") as f:
        f.write(header + directory + images)
