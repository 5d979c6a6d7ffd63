# SPDX-License-Identifier: MIT
"""Small helpers for writing the artwork as SVG text: colours and mirrored outlines.

The driver figure is drawn from its left half; every outline that crosses the figure's
centre line is closed by mirroring, so both sides always match.
"""

CENTRE_X = 130.0


def rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i : i + 2], 16) for i in (0, 2, 4))


def hexcolour(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02x%02x%02x" % (clamp(r), clamp(g), clamp(b))


def shade(colour, factor):
    """Darkens (factor < 1) or lightens towards white (factor > 1) a colour."""
    r, g, b = rgb(colour)
    if factor <= 1.0:
        return hexcolour(r * factor, g * factor, b * factor)
    t = factor - 1.0
    return hexcolour(r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t)


def luminance(colour):
    r, g, b = rgb(colour)
    return 0.299 * r + 0.587 * g + 0.114 * b


def fmt(v):
    text = "%.2f" % v
    return text.rstrip("0").rstrip(".") if "." in text else text


def mirror_point(p):
    return (2 * CENTRE_X - p[0], p[1])


def path_data(start, segments, close=True):
    """Path text from a start point and segments ("L", p) or ("C", c1, c2, p)."""
    out = ["M%s,%s" % (fmt(start[0]), fmt(start[1]))]
    for seg in segments:
        pts = " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in seg[1:])
        out.append(seg[0] + pts)
    if close:
        out.append("Z")
    return " ".join(out)


def mirrored(segments):
    return [(s[0],) + tuple(mirror_point(p) for p in s[1:]) for s in segments]


def reverse_segments(start, segments):
    """The same outline walked backwards: returns (new start, segments)."""
    points = [start] + [s[-1] for s in segments]
    out = []
    for i in range(len(segments) - 1, -1, -1):
        seg = segments[i]
        end = points[i]
        if seg[0] == "C":
            out.append(("C", seg[2], seg[1], end))
        else:
            out.append(("L", end))
    return points[-1], out


def symmetric(start, half):
    """Closed outline from a left half that starts and ends on the centre line."""
    end, back = reverse_segments(start, half)
    return path_data(start, half + mirrored(back))


def both_sides(start, segments, close=True):
    """Path text holding an outline on the left side and its mirror image."""
    return path_data(start, segments, close) + " " + path_data(mirror_point(start), mirrored(segments), close)
