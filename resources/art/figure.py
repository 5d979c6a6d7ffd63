# SPDX-License-Identifier: MIT
"""The driver figure: one standing pose, dressed per driver style, written as SVG text.

Everything is drawn on the 260 x 500 canvas of a style picture. The outfits (everyday
clothes for styles 0 to 24, racing overalls and helmet for 25 to 33) live in styles.py;
this file only knows how to draw a given outfit on the common figure.
"""

from svgkit import both_sides, fmt, luminance, rgb, shade, symmetric

WIDTH, HEIGHT = 260, 500

# Body outlines (left halves or left-side parts, mirrored by svgkit).
HEAD = "M107,58 C107,39 117,31 130,31 C143,31 153,39 153,58 C153,76 145,91 130,93 C115,91 107,76 107,58 Z"
NECK = "M120,78 L140,78 L141.5,114 L118.5,114 Z"

ARM_START = (87, 110)
ARM = [
    ("C", (79, 116), (75, 136), (74, 160)),
    ("C", (73, 190), (69, 225), (68, 252)),
    ("L", (84, 253)),
    ("C", (86, 225), (90, 195), (92, 165)),
    ("C", (93, 150), (95, 135), (96, 125)),
]
HAND_START = (68.5, 248)
HAND = [
    ("C", (65.5, 258), (66, 272), (71, 280)),
    ("C", (74, 285), (79, 284), (81, 279)),
    ("C", (84, 272), (85, 258), (83.5, 248)),
]
LEG_START = (130, 226)
LEG = [
    ("L", (91, 226)),
    ("C", (89, 262), (92, 300), (95, 340)),
    ("C", (97, 380), (100, 420), (101, 452)),
    ("L", (116, 452)),
    ("C", (117, 420), (119, 380), (121, 340)),
    ("C", (124, 300), (128, 270), (130, 252)),
]
# Garments sit a little outside the body they cover.
TORSO_START = (130, 104)
TROUSERS_START = (130, 222)


def trousers_half(hem_y, flare=0.0):
    """Left half of a pair of trousers, cut off at hem_y (shorts are short trousers)."""
    t = (hem_y - 226) / (452 - 226)
    outer_x = 88.5 + 6 * t - flare
    inner_x = 128 - 12 * t + flare * 0.3
    return [
        ("L", (88, 222)),
        ("C", (86.5, 250), (87.5, 280), (88 + 3 * min(t, 0.35), min(hem_y, 300))),
        ("L", (outer_x, hem_y)),
        ("L", (inner_x, hem_y)),
        ("C", (inner_x + 1, hem_y - 60 * t), (128.5, 285), (130, 262)),
    ]


def torso_half(neck_depth, hem_y=242, neck_half_width=11):
    return [
        ("C", (130 - neck_half_width * 0.5, neck_depth), (130 - neck_half_width, 103), (130 - neck_half_width, 100)),
        ("C", (106, 102), (94, 104), (86, 110)),
        ("C", (80, 117), (81, 130), (84, 144)),
        ("C", (87, 170), (91, 198), (92, 214)),
        ("C", (91, 224), (89, 232), (88, hem_y)),
        ("L", (130, hem_y + 2)),
    ]


def sleeve_half(end_y, loose=2.5):
    """Left sleeve from the shoulder down to end_y, a little wider than the arm."""
    t = (end_y - 110) / (252 - 110)
    ox = 74 - 6 * t - loose
    ix = 92 - 8 * t + loose * 0.6
    return [
        ("C", (77, 116), (72, 136), (ox + 1, min(end_y, 160))),
        ("L", (ox, end_y)),
        ("L", (ix, end_y + 1.5)),
        ("L", (97, 128)),
    ]


class Svg:
    """Collects the defs and the drawing of one picture."""

    def __init__(self, width=WIDTH, height=HEIGHT):
        self.width, self.height = width, height
        self.defs = []
        self.body = []
        self._ids = 0

    def new_id(self, stem):
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    def add(self, text):
        self.body.append(text)

    def define(self, text):
        self.defs.append(text)

    def linear(self, stops, x1=0, y1=0, x2=1, y2=0, units=None):
        gid = self.new_id("g")
        attrs = 'x1="%s" y1="%s" x2="%s" y2="%s"' % (fmt(x1), fmt(y1), fmt(x2), fmt(y2))
        if units:
            attrs += ' gradientUnits="%s"' % units
        stop_text = "".join(
            '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(a)) for o, c, a in stops
        )
        self.define('<linearGradient id="%s" %s>%s</linearGradient>' % (gid, attrs, stop_text))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, units=None):
        gid = self.new_id("r")
        attrs = 'cx="%s" cy="%s" r="%s"' % (fmt(cx), fmt(cy), fmt(r))
        if units:
            attrs += ' gradientUnits="%s"' % units
        stop_text = "".join(
            '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(a)) for o, c, a in stops
        )
        self.define('<radialGradient id="%s" %s>%s</radialGradient>' % (gid, attrs, stop_text))
        return "url(#%s)" % gid

    def clip(self, inner):
        cid = self.new_id("c")
        self.define('<clipPath id="%s">%s</clipPath>' % (cid, inner))
        return "url(#%s)" % cid

    def text(self):
        return (
            '<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            "<defs>\n%s\n</defs>\n%s\n</svg>\n"
            % (self.width, self.height, self.width, self.height, "\n".join(self.defs), "\n".join(self.body))
        )


def outline(colour):
    return shade(colour, 0.55)


class Painter:
    """Draws shaded shapes: a flat fill, an optional pattern, then a soft rounded-form shade."""

    def __init__(self, svg):
        self.svg = svg
        self.round_shade = svg.linear(
            [(0, "#000000", 0.22), (0.28, "#ffffff", 0.14), (0.55, "#ffffff", 0.0), (1, "#000000", 0.32)]
        )
        self.top_shade = svg.linear([(0, "#ffffff", 0.10), (0.5, "#ffffff", 0.0), (1, "#000000", 0.15)], x2=0, y2=1)
        self.patterns = {}

    def shape(self, d, colour, pattern=None, stroke=True, shaded=True):
        self.svg.add('<path d="%s" fill="%s"/>' % (d, colour))
        if pattern:
            self.svg.add('<path d="%s" fill="%s"/>' % (d, pattern))
        if shaded:
            self.svg.add('<path d="%s" fill="%s"/>' % (d, self.round_shade))
            self.svg.add('<path d="%s" fill="%s"/>' % (d, self.top_shade))
        if stroke:
            self.svg.add(
                '<path d="%s" fill="none" stroke="%s" stroke-width="1.3" stroke-linejoin="round"/>'
                % (d, outline(colour))
            )

    def line(self, d, colour, width=1.2, opacity=1.0, extra=""):
        self.svg.add(
            '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round" stroke-opacity="%s"%s/>' % (d, colour, fmt(width), fmt(opacity), extra)
        )

    def pattern(self, kind, colour, base=None):
        """A fill pattern over a garment: stripes, checks, dots, or none."""
        if kind is None:
            return None
        key = (kind, colour)
        if key in self.patterns:
            return self.patterns[key]
        pid = self.svg.new_id("p")
        if kind == "thinstripes":
            inner = '<rect x="0" y="0" width="6" height="2.5" fill="%s"/>' % colour
            size = (6, 7)
        elif kind == "vstripes":
            inner = '<rect x="0" y="0" width="4" height="12" fill="%s"/>' % colour
            size = (10, 12)
        elif kind == "checks":
            inner = (
                '<rect x="0" y="0" width="16" height="6" fill="%s" fill-opacity="0.55"/>'
                '<rect x="0" y="0" width="6" height="16" fill="%s" fill-opacity="0.55"/>'
                '<rect x="11" y="0" width="1.2" height="16" fill="%s" fill-opacity="0.7"/>'
                '<rect x="0" y="11" width="16" height="1.2" fill="%s" fill-opacity="0.7"/>'
            ) % (colour, colour, colour, colour)
            size = (16, 16)
        elif kind == "gingham":
            inner = (
                '<rect x="0" y="0" width="8" height="4" fill="%s" fill-opacity="0.6"/>'
                '<rect x="0" y="0" width="4" height="8" fill="%s" fill-opacity="0.6"/>'
            ) % (colour, colour)
            size = (8, 8)
        elif kind == "dots":
            inner = '<circle cx="3" cy="3" r="1.7" fill="%s"/><circle cx="9" cy="9" r="1.7" fill="%s"/>' % (
                colour,
                colour,
            )
            size = (12, 12)
        elif kind == "argyle":
            inner = (
                '<path d="M10,0 L20,12 L10,24 L0,12 Z" fill="%s"/>'
                '<path d="M0,0 L20,24 M20,0 L0,24" stroke="%s" stroke-width="0.8" fill="none"/>'
            ) % (colour, shade(base or colour, 1.5))
            size = (20, 24)
        else:
            raise ValueError("unknown pattern " + kind)
        self.svg.define(
            '<pattern id="%s" patternUnits="userSpaceOnUse" x="0" y="0" width="%s" height="%s">%s</pattern>'
            % (pid, size[0], size[1], inner)
        )
        self.patterns[key] = "url(#%s)" % pid
        return self.patterns[key]


def background(svg):
    backdrop = svg.linear([(0, "#f3f5f8", 1), (0.62, "#dfe4eb", 1), (0.8, "#d3d9e1", 1), (1, "#e6e9ee", 1)], x2=0, y2=1)
    svg.add('<rect width="%d" height="%d" fill="%s"/>' % (svg.width, svg.height, backdrop))
    glow = svg.radial([(0, "#ffffff", 0.85), (1, "#ffffff", 0)], cx=130, cy=190, r=170, units="userSpaceOnUse")
    svg.add('<rect width="%d" height="%d" fill="%s"/>' % (svg.width, svg.height, glow))


def floor_shadow(svg):
    soft = svg.radial([(0, "#2a3040", 0.42), (0.6, "#2a3040", 0.18), (1, "#2a3040", 0)])
    svg.add('<ellipse cx="130" cy="477" rx="78" ry="11" fill="%s"/>' % soft)


def draw_face(p, skin, eyes, brows, mouth="smile", beard=None):
    svg = p.svg
    dark = shade(skin, 0.62)
    for x in (121, 139):
        svg.add('<ellipse cx="%d" cy="63" rx="4.6" ry="3" fill="#fbfbfb"/>' % x)
        svg.add('<circle cx="%s" cy="63" r="2.5" fill="%s"/>' % (fmt(x + 0.3), eyes))
        svg.add('<circle cx="%s" cy="63" r="1.1" fill="#1b1b1b"/>' % fmt(x + 0.3))
        svg.add('<circle cx="%s" cy="62" r="0.8" fill="#ffffff"/>' % fmt(x + 1.2))
        svg.add(
            '<path d="M%s,63 Q%d,58.5 %s,63" fill="none" stroke="%s" stroke-width="0.9"/>'
            % (fmt(x - 4.8), x, fmt(x + 4.8), shade(skin, 0.45))
        )
    p.line("M115,55.5 Q121,52 127,55", brows, 2.0)
    p.line("M133,55 Q139,52 145,55.5", brows, 2.0)
    p.line("M131,63 C131.5,68 133.5,71 131,73.5 C130,74 128.5,74 127.5,73.5", dark, 1.2)
    svg.add('<circle cx="116" cy="73" r="5" fill="#e0606a" fill-opacity="0.13"/>')
    svg.add('<circle cx="144" cy="73" r="5" fill="#e0606a" fill-opacity="0.13"/>')
    if mouth == "grin":
        svg.add(
            '<path d="M122,79 Q130,86.5 138,79 Q130,81.5 122,79 Z" fill="#ffffff" stroke="%s" stroke-width="1"/>'
            % shade(skin, 0.4)
        )
    else:
        p.line("M123.5,80 Q130,84.5 136.5,80", shade(skin, 0.42), 1.5)
    if beard:
        svg.add(
            '<path d="M108,66 C109,82 118,95 130,96 C142,95 151,82 152,66 C149,74 146,80 140,80 '
            'C136,78 124,78 120,80 C114,80 111,74 108,66 Z M124,84 Q130,88 136,84 Q130,86 124,84 Z" '
            'fill="%s" fill-rule="evenodd" fill-opacity="0.92"/>' % beard
        )
        p.line("M122,78.5 Q130,75.5 138,78.5", beard, 2.6)


def draw_head(p, skin):
    svg = p.svg
    ear = both_sides((108, 56), [("C", (101, 55), (100, 70), (108.5, 71))])
    p.shape(ear, skin, shaded=False)
    svg.add('<path d="M120,90 Q130,98 140,90 L140,98 Q130,103 120,98 Z" fill="#000000" fill-opacity="0.12"/>')
    p.shape(HEAD, skin, shaded=False)
    face = svg.radial([(0, "#ffffff", 0.18), (0.6, "#ffffff", 0), (1, "#000000", 0.18)], cx=0.42, cy=0.38, r=0.65)
    svg.add('<path d="%s" fill="%s"/>' % (HEAD, face))


# Hair: a part behind the head (drawn first) and a part over the forehead.
HAIR_BACK = {
    "long": "M104,60 C100,34 116,24 130,24 C144,24 160,34 156,60 C158,90 162,118 166,140 "
    "C150,146 142,140 140,130 L120,130 C118,140 110,146 94,140 C98,118 102,90 104,60 Z",
    "bob": "M103,60 C100,34 116,24 130,24 C144,24 160,34 157,60 C158,78 158,90 156,100 "
    "C148,104 142,100 140,96 L120,96 C118,100 112,104 104,100 C102,90 102,78 103,60 Z",
    "ponytail": "M150,44 C166,50 170,76 166,100 C164,112 158,118 154,112 C158,96 158,70 150,52 Z",
}
HAIR_FRONT = {
    "short": "M106,60 C102,36 116,25 131,26 C146,26 157,36 154,60 C152,52 150,47 146,44 "
    "C136,47 120,46 112,44 C109,48 107,53 106,60 Z",
    "sidepart": "M106,62 C101,36 116,24 132,25 C148,26 158,38 154,62 C152,52 150,46 147,43 "
    "C138,43 126,46 116,52 C112,54 108,57 106,62 Z",
    "fringe": "M106,60 C103,35 116,25 130,25 C144,25 157,35 154,60 C151,54 149,50 147,49 "
    "C138,52 122,52 113,49 C110,51 108,55 106,60 Z",
    "long": "M106,70 C101,36 116,25 130,25 C144,25 159,36 154,70 C152,56 146,46 133,42 "
    "C128,48 118,52 108,56 C107,60 106,65 106,70 Z",
    "bob": "M105,74 C100,36 116,25 130,25 C144,25 160,36 155,74 C152,60 150,52 148,49 "
    "C138,51 122,51 112,49 C109,54 107,62 105,74 Z",
    "spiky": "M106,60 C104,44 107,36 110,32 L112,22 L118,30 L122,18 L128,28 L134,17 L138,28 "
    "L145,20 L146,31 L153,27 C155,36 156,48 154,60 C152,52 150,47 146,44 C136,47 120,46 112,44 "
    "C109,48 107,53 106,60 Z",
    "mohawk": "M118,42 C118,30 122,16 130,14 C138,16 142,30 142,42 C136,45 124,45 118,42 Z",
    "buzz": "M107,58 C106,38 117,30 130,30 C143,30 154,38 153,58 C151,49 148,44 144,42 "
    "C134,44 126,44 116,42 C112,44 109,50 107,58 Z",
    "bun": "M106,60 C103,37 116,28 130,28 C144,28 157,37 154,60 C151,51 148,46 145,44 "
    "C136,45 124,45 115,44 C111,47 108,52 106,60 Z",
    "ponytail": "M106,60 C103,36 116,26 130,26 C144,26 157,36 154,60 C151,51 148,46 145,44 "
    "C136,45 124,45 115,44 C111,47 108,52 106,60 Z",
}


def draw_hair_back(p, style, colour):
    if style in HAIR_BACK:
        p.shape(HAIR_BACK[style], colour, stroke=True)


def draw_hair_front(p, style, colour):
    svg = p.svg
    if style == "curly":
        curls = []
        for cx, cy, r in (
            (108, 52, 8),
            (112, 40, 9),
            (121, 32, 9.5),
            (132, 29, 10),
            (143, 33, 9.5),
            (151, 42, 9),
            (153, 54, 7.5),
            (118, 44, 6),
            (128, 41, 6),
            (139, 43, 6),
        ):
            curls.append(
                "M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z"
                % (fmt(cx - r), fmt(cy), fmt(r), fmt(r), fmt(2 * r), fmt(r), fmt(r), fmt(-2 * r))
            )
        d = " ".join(curls)
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1.1"/>' % (d, colour, outline(colour)))
        sheen = svg.radial([(0, "#ffffff", 0.25), (1, "#ffffff", 0)], cx=0.4, cy=0.3, r=0.6)
        svg.add('<path d="%s" fill="%s"/>' % (d, sheen))
        return
    if style == "mohawk":
        svg.add('<path d="%s" fill="%s" fill-opacity="0.3"/>' % (HAIR_FRONT["buzz"], colour))
    if style == "bun":
        p.shape("M118,26 a12,10 0 1,1 24,0 a12,10 0 1,1 -24,0 Z", colour)
    d = HAIR_FRONT[style]
    p.shape(d, colour, shaded=False)
    sheen = svg.radial([(0, "#ffffff", 0.35), (0.5, "#ffffff", 0.05), (1, "#000000", 0.15)], cx=0.4, cy=0.25, r=0.7)
    svg.add('<path d="%s" fill="%s"/>' % (d, sheen))
    strands = {
        "sidepart": "M116,52 C124,44 136,38 148,36 M124,46 C132,40 140,36 150,38",
        "long": "M133,42 C140,36 148,40 152,50 M126,46 C120,48 112,52 108,56",
        "short": "M118,45 C120,38 128,32 138,31 M132,45 C136,38 142,35 148,37",
        "fringe": "M120,50 L118,44 M128,51 L127,44 M137,51 L138,44 M145,49 L147,44",
        "bob": "M120,50 L118,44 M130,51 L130,44 M140,50 L142,44",
    }
    if style in strands:
        p.line(strands[style], shade(colour, 0.7), 1.0, 0.8)


def legs_path():
    return symmetric(LEG_START, LEG)


def arms_path():
    return both_sides(ARM_START, ARM)


def hands_path():
    return both_sides(HAND_START, HAND)


SHOES = {
    # Left shoe outlines seen from the front; the right one is mirrored.
    "sneaker": (
        (99, 444),
        [
            ("L", (119, 444)),
            ("C", (123, 455), (128, 462), (128, 470)),
            ("C", (128, 478), (122, 481), (110, 481)),
            ("C", (96, 481), (90, 478), (90, 471)),
            ("C", (90, 462), (95, 454), (99, 444)),
        ],
    ),
    "boot": (
        (96, 414),
        [
            ("L", (120, 414)),
            ("C", (121, 440), (128, 456), (128, 469)),
            ("C", (128, 478), (122, 481), (110, 481)),
            ("C", (96, 481), (90, 478), (90, 470)),
            ("C", (90, 455), (95, 440), (96, 414)),
        ],
    ),
    "dress": (
        (100, 447),
        [
            ("L", (118, 447)),
            ("C", (122, 457), (127, 464), (126, 472)),
            ("C", (125, 478), (119, 480), (110, 480)),
            ("C", (99, 480), (92, 478), (92, 472)),
            ("C", (92, 464), (96, 456), (100, 447)),
        ],
    ),
    "flat": (
        (100, 455),
        [
            ("L", (118, 455)),
            ("C", (122, 461), (126, 466), (126, 472)),
            ("C", (126, 478), (120, 480), (110, 480)),
            ("C", (99, 480), (93, 478), (93, 472)),
            ("C", (93, 466), (96, 460), (100, 455)),
        ],
    ),
}


def draw_shoes(p, kind, colour, sole):
    start, segs = SHOES[kind]
    d = both_sides(start, segs)
    p.shape(d, colour)
    svg = p.svg
    if kind in ("sneaker", "boot"):
        sole_d = both_sides(
            (90, 472),
            [
                ("C", (96, 475), (121, 475), (128, 472)),
                ("C", (128, 479), (122, 482), (110, 482)),
                ("C", (96, 482), (90, 479), (90, 472)),
            ],
        )
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1"/>' % (sole_d, sole, outline(sole)))
    if kind == "sneaker":
        laces = both_sides(
            (104, 450),
            [("L", (115, 450)), ("M", (103, 455)), ("L", (116, 455)), ("M", (102, 460)), ("L", (117, 460))],
            close=False,
        )
        p.line(laces, "#ffffff", 1.4, 0.9)
        p.line(both_sides((94, 466), [("C", (101, 468.5), (118, 468.5), (125, 466))], close=False), sole, 1.4, 0.8)
    if kind == "dress":
        p.svg.add(
            '<ellipse cx="104" cy="466" rx="4" ry="2" fill="#ffffff" fill-opacity="0.35"/>'
            '<ellipse cx="156" cy="466" rx="4" ry="2" fill="#ffffff" fill-opacity="0.35"/>'
        )
    if kind == "boot":
        p.line(both_sides((98, 426), [("L", (119, 426))], close=False), shade(colour, 0.7), 1.6)


def draw_bottom(p, bottom):
    svg = p.svg
    kind, colour = bottom.kind, bottom.colour
    pat = p.pattern(bottom.pattern, bottom.pattern_colour, colour) if bottom.pattern else None
    if kind in ("trousers", "jeans", "cargo"):
        d = symmetric(TROUSERS_START, trousers_half(452))
        p.shape(d, colour, pattern=pat)
        p.line("M130,224 L130,258", outline(colour), 1.0, 0.8)
        if kind == "jeans":
            stitch = shade(bottom.accent or "#d08a3a", 1.0)
            seams = both_sides((93, 232), [("C", (98, 244), (106, 246), (112, 240))], close=False)
            p.line(seams, stitch, 1.0, 0.9, ' stroke-dasharray="2,1.5"')
            p.line(both_sides((108, 300), [("L", (108, 450))], close=False), shade(colour, 0.8), 0.8, 0.6)
            fade = svg.radial([(0, "#ffffff", 0.12), (1, "#ffffff", 0)])
            svg.add(
                '<ellipse cx="106" cy="300" rx="10" ry="40" fill="%s"/>'
                '<ellipse cx="154" cy="300" rx="10" ry="40" fill="%s"/>' % (fade, fade)
            )
        else:
            p.line(both_sides((108, 250), [("L", (107, 450))], close=False), shade(colour, 0.78), 1.0, 0.7)
        if kind == "cargo":
            pocket = both_sides((88, 300), [("L", (101, 300)), ("L", (101, 328)), ("L", (90, 328))])
            p.shape(pocket, shade(colour, 0.93))
            p.line(both_sides((88, 305), [("L", (101, 305))], close=False), outline(colour), 1.0)
    elif kind == "shorts":
        d = symmetric(TROUSERS_START, trousers_half(bottom.length or 318, flare=3))
        p.shape(d, colour, pattern=pat)
        p.line("M130,224 L130,258", outline(colour), 1.0, 0.8)
    elif kind == "skirt":
        hem = bottom.length or 334
        half = [
            ("L", (90, 222)),
            ("C", (86, 250), (80, 300), (76, hem - 4)),
            ("C", (100, hem + 4), (120, hem + 6), (130, hem + 6)),
        ]
        d = symmetric((130, 222), half)
        p.shape(d, colour, pattern=pat)
        pleats = both_sides((104, 250), [("L", (96, hem + 2)), ("M", (118, 252)), ("L", (115, hem + 5))], close=False)
        p.line(pleats, shade(colour, 0.78), 1.0, 0.7)


def draw_belt(p, colour):
    p.shape("M87,221 C110,223 150,223 173,221 L173,231 C150,233 110,233 87,231 Z", colour)
    p.svg.add('<rect x="124" y="221" width="12" height="11" rx="1.5" fill="none" stroke="#d9c36a" stroke-width="2"/>')


def draw_legs(p, skin, socks):
    p.shape(legs_path(), skin)
    if socks:
        p.svg.add(
            '<path d="%s" fill="%s"/>'
            % (both_sides((100.2, 420), [("L", (117.5, 420)), ("L", (116, 452)), ("L", (101, 452))]), socks)
        )
        p.line(both_sides((100.3, 423), [("L", (117.3, 423))], close=False), shade(socks, 0.8), 1.2)


def draw_hands(p, colour):
    p.shape(hands_path(), colour)
    thumbs = both_sides((83, 255), [("C", (87.5, 259), (88, 267), (84.5, 271))], close=False)
    p.line(thumbs, outline(colour), 1.1)


def draw_arms(p, skin):
    p.shape(arms_path(), skin)
    draw_hands(p, skin)


SLEEVE_END = {"short": 166, "long": 250, "none": None}


def draw_sleeves(p, top, colour, pattern):
    end = SLEEVE_END[top.sleeves]
    if end is None:
        return
    d = both_sides(ARM_START, sleeve_half(end))
    p.shape(d, colour, pattern=pattern)
    if top.sleeves == "long":
        cuff = both_sides((64.5, 240), [("L", (87, 241.5)), ("L", (86.6, 251.5)), ("L", (64.2, 250))])
        p.shape(cuff, shade(colour, 0.9))
    elif top.kind in ("tee", "polo"):
        p.line(both_sides((69.5, end - 4), [("L", (94.5, end - 2.5))], close=False), shade(colour, 0.7), 1.0, 0.7)


def draw_top(p, top, skin, hem_y=242):
    svg = p.svg
    colour = top.colour
    pat = p.pattern(top.pattern, top.pattern_colour, colour)
    sleeve_colour = top.sleeve_colour or colour
    sleeve_pat = None if top.sleeve_colour else pat
    if top.kind == "hoodie":
        hood = symmetric(
            (130, 118),
            [
                ("C", (120, 112), (112, 104), (112, 96)),
                ("C", (104, 96), (96, 100), (94, 108)),
                ("C", (100, 118), (116, 124), (130, 124)),
            ],
        )
        p.shape(hood, shade(colour, 0.88))
    if top.kind == "tank":
        p.shape(symmetric(TORSO_START, torso_half(104)), skin)
        half = [
            ("C", (126, 118), (118, 114), (116, 100)),
            ("L", (109, 100)),
            ("C", (108, 114), (100, 128), (88, 132)),
            ("C", (88, 160), (91, 198), (92, 214)),
            ("C", (91, 224), (89, 232), (88, 242)),
            ("L", (130, 244)),
        ]
        p.shape(symmetric((130, 120), half), colour, pattern=pat)
        return
    draw_sleeves(p, top, sleeve_colour, sleeve_pat)
    depth = {"tee": 110, "polo": 106, "shirt": 104, "longsleeve": 109, "sweater": 128, "hoodie": 112, "jacket": 108}[
        top.kind
    ]
    body = symmetric(TORSO_START if depth <= 104 else (130, depth), torso_half(depth, hem_y))
    if top.kind == "sweater":
        shirt = top.inner or "#ffffff"
        p.shape("M117,100 L143,100 L140,132 L120,132 Z", shirt, shaded=False)
        p.shape("M130,106 L119,98 L115,106 L120,113 Z M130,106 L141,98 L145,106 L140,113 Z", shirt, shaded=False)
    if top.kind == "jacket":
        inner = top.inner or "#ffffff"
        p.shape(body, inner, pattern=p.pattern(top.inner_pattern, top.pattern_colour, inner))
        panel = both_sides(
            (119, 101),
            [
                ("C", (106, 102), (94, 104), (86, 110)),
                ("C", (80, 117), (81, 130), (84, 144)),
                ("C", (87, 170), (91, 198), (92, 214)),
                ("C", (91, 224), (89, 232), (88, 243)),
                ("L", (117, 244)),
                ("C", (116, 200), (116, 150), (114, 128)),
                ("L", (121, 104)),
            ],
        )
        p.shape(panel, colour, pattern=pat)
        lapel = both_sides(
            (119, 101),
            [
                ("L", (110, 112)),
                ("L", (114, 120)),
                ("L", (109, 124)),
                ("L", (115, 150)),
                ("L", (114, 128)),
                ("L", (121, 104)),
            ],
        )
        p.shape(lapel, shade(colour, 0.85), shaded=False)
        p.line(both_sides((98, 200), [("L", (110, 199))], close=False), outline(colour), 1.0, 0.8)
    else:
        p.shape(body, colour, pattern=pat)
    dark = outline(colour)
    if top.kind in ("tee", "longsleeve", "hoodie"):
        p.line("M119,100.5 C122,110 138,110 141,100.5", shade(colour, 0.75), 2.4)
    if top.kind == "sweater":
        p.line("M119,100.5 L130,128 L141,100.5", shade(colour, 0.78), 3.0)
        p.svg.add('<path d="M88,234 L172,234 L172,244 L130,246 L88,244 Z" fill="#000000" fill-opacity="0.18"/>')
        for x in range(92, 170, 4):
            p.line("M%d,235 L%d,244" % (x, x), dark, 0.6, 0.35)
    if top.kind in ("polo", "shirt"):
        collar_colour = top.collar or colour
        collar = both_sides((130, 107), [("L", (120, 97.5)), ("L", (108, 103)), ("L", (114, 118)), ("Z",)])
        p.shape(collar, collar_colour, shaded=False)
        bottom = 130 if top.kind == "polo" else 240
        p.line("M130,106 L130,%d" % bottom, dark, 1.0, 0.8)
        for y in range(114, bottom, 18 if top.kind == "shirt" else 8):
            svg.add(
                '<circle cx="132.5" cy="%d" r="1.5" fill="%s" stroke="%s" stroke-width="0.5"/>'
                % (y, shade(colour, 1.6), dark)
            )
    if top.kind == "shirt" and top.pocket:
        p.line("M107,128 L120,128 L120,143 Q113.5,147 107,143 Z", dark, 1.0, 0.7)
    if top.kind == "hoodie":
        p.line("M124,109 L123,138 M136,109 L137,138", shade(colour, 1.5), 1.6)
        pocket = "M108,200 L152,200 L160,234 L100,234 Z"
        p.svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="1"/>' % (pocket, shade(colour, 0.93), dark))
        p.svg.add('<rect x="88" y="234" width="84" height="9" fill="#000000" fill-opacity="0.12"/>')
    if top.band:
        clip = svg.clip(
            '<path d="%s"/><path d="%s"/>' % (body, both_sides(ARM_START, sleeve_half(SLEEVE_END[top.sleeves] or 110)))
        )
        svg.add(
            '<rect x="60" y="%d" width="140" height="%d" fill="%s" clip-path="%s"/>'
            % (top.band[0], top.band[1], top.band[2], clip)
        )
        p.svg.add('<path d="%s" fill="%s"/>' % (body, p.round_shade))
    if top.emblem:
        draw_emblem(p, top.emblem, colour)


def draw_emblem(p, kind, colour):
    """A small print on the chest: a star, a steering wheel or a chequered flag."""
    ink = shade(colour, 1.7) if sum(rgb(colour)) < 380 else shade(colour, 0.45)
    svg = p.svg
    if kind == "star":
        svg.add(
            '<path d="M130,140 L134.5,151 L146,151 L137,158 L140.5,169 L130,162 '
            'L119.5,169 L123,158 L114,151 L125.5,151 Z" fill="%s"/>' % ink
        )
    elif kind == "wheel":
        svg.add(
            '<circle cx="130" cy="155" r="14" fill="none" stroke="%s" stroke-width="3.5"/>'
            '<circle cx="130" cy="155" r="3.5" fill="%s"/>'
            '<path d="M130,141 L130,169 M116,155 L144,155" stroke="%s" stroke-width="1.8"/>' % (ink, ink, ink)
        )
    elif kind == "flag":
        for row in range(3):
            for col in range(4):
                if (row + col) % 2 == 0:
                    svg.add(
                        '<rect x="%d" y="%d" width="6" height="6" fill="%s"/>' % (118 + col * 6, 146 + row * 6, ink)
                    )
        svg.add('<rect x="118" y="146" width="24" height="18" fill="none" stroke="%s" stroke-width="1"/>' % ink)


def casual_svg(look):
    svg = Svg()
    p = Painter(svg)
    background(svg)
    floor_shadow(svg)
    draw_hair_back(p, look.hair, look.hair_colour)
    full_length = look.bottom.kind in ("trousers", "jeans", "cargo")
    if not full_length:
        draw_legs(p, look.skin, look.socks)
    draw_shoes(p, look.shoes, look.shoe_colour, look.sole)
    draw_bottom(p, look.bottom)
    draw_arms(p, look.skin)
    p.shape(NECK, look.skin)
    if look.bottom.belt:
        draw_top(p, look.top, look.skin, hem_y=228)
        draw_belt(p, look.bottom.belt)
    else:
        draw_top(p, look.top, look.skin)
    draw_head(p, look.skin)
    draw_face(p, look.skin, look.eyes, shade(look.hair_colour, 0.85), look.mouth, look.beard)
    draw_hair_front(p, look.hair, look.hair_colour)
    if look.glasses:
        svg.add(
            '<g fill="#ffffff" fill-opacity="0.15" stroke="%s" stroke-width="1.6">'
            '<rect x="113" y="57" width="15" height="11" rx="3"/><rect x="132" y="57" width="15" height="11" rx="3"/>'
            '<path d="M128,61 Q130,59 132,61 M113,60 L108,59 M147,60 L152,59" fill="none"/></g>' % look.glasses
        )
    return svg.text()


HELMET = "M99,64 C98,34 112,19 130,19 C148,19 162,34 161,64 C161,84 157,97 149,103 L111,103 C103,97 99,84 99,64 Z"
VISOR = "M106,50 C112,46 148,46 154,50 C156,58 155,66 152,72 C140,75 120,75 108,72 C105,66 104,58 106,50 Z"


def draw_helmet(p, livery):
    svg = p.svg
    p.shape(HELMET, livery.helmet, shaded=False)
    clip = svg.clip('<path d="%s"/>' % HELMET)
    stripe = livery.helmet_stripe
    svg.add('<g clip-path="%s">' % clip)
    svg.add('<path d="M121,10 L139,10 L137,48 L123,48 Z" fill="%s"/>' % stripe)
    svg.add('<path d="M95,80 C112,88 148,88 165,80 L165,90 C148,97 112,97 95,90 Z" fill="%s"/>' % stripe)
    svg.add('<path d="M117,10 L119,10 L121,48 L119,48 Z M141,10 L143,10 L141,48 L139,48 Z" fill="%s"/>' % livery.accent)
    svg.add("</g>")
    dome = svg.radial(
        [(0, "#ffffff", 0.55), (0.25, "#ffffff", 0.12), (0.7, "#000000", 0.0), (1, "#000000", 0.35)],
        cx=0.38,
        cy=0.3,
        r=0.75,
    )
    svg.add('<path d="%s" fill="%s"/>' % (HELMET, dome))
    p.svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.3"/>' % (HELMET, outline(livery.helmet)))
    # Visor seal, visor and its reflection.
    svg.add(
        '<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
        % (VISOR, shade(livery.helmet, 0.35))
    )
    glass = svg.linear(
        [(0, shade(livery.visor, 1.6), 1), (0.45, livery.visor, 1), (1, shade(livery.visor, 0.6), 1)], x2=0, y2=1
    )
    svg.add('<path d="%s" fill="%s"/>' % (VISOR, glass))
    svg.add('<path d="M112,52 C122,49 138,49 149,51 C140,54 122,56 110,60 Z" fill="#ffffff" fill-opacity="0.45"/>')
    svg.add('<path d="M140,66 L150,58 L151,62 L143,69 Z" fill="#ffffff" fill-opacity="0.25"/>')
    for x in (103, 157):
        svg.add(
            '<circle cx="%d" cy="61" r="3" fill="%s" stroke="%s" stroke-width="1"/>'
            % (x, shade(livery.helmet, 0.8), shade(livery.helmet, 0.4))
        )
    vents = "M121,80 L139,80 M123,84.5 L137,84.5 M125,89 L135,89"
    p.line(vents, shade(livery.helmet, 0.3), 2.2, 0.85)


def contrasting(ground, candidates):
    """The first candidate that stands out from the ground colour."""
    for colour in candidates:
        if abs(luminance(colour) - luminance(ground)) > 80:
            return colour
    return candidates[-1]


def sponsor_mark(svg, kind, x, y, w, h, ground, ink):
    """An invented sponsor patch: a rounded plate with an abstract mark, never a real brand."""
    svg.add(
        '<rect x="%s" y="%s" width="%s" height="%s" rx="2" fill="%s" stroke="%s" stroke-width="0.6"/>'
        % (fmt(x), fmt(y), fmt(w), fmt(h), ground, shade(ground, 0.6))
    )
    cx, cy = x + w / 2, y + h / 2
    if kind == 0:
        for i in range(3):
            bx = cx - w * 0.3 + i * w * 0.22
            svg.add(
                '<path d="M%s,%s l%s,0 l%s,%s l%s,0 Z" fill="%s"/>'
                % (fmt(bx), fmt(y + h * 0.78), fmt(w * 0.12), fmt(w * 0.08), fmt(-h * 0.56), fmt(-w * 0.12), ink)
            )
    elif kind == 1:
        svg.add(
            '<path d="M%s,%s q%s,%s %s,0 t%s,0 t%s,0" fill="none" stroke="%s" stroke-width="%s"/>'
            % (
                fmt(x + w * 0.12),
                fmt(cy),
                fmt(w * 0.13),
                fmt(-h * 0.6),
                fmt(w * 0.26),
                fmt(w * 0.26),
                fmt(w * 0.26),
                ink,
                fmt(h * 0.22),
            )
        )
    elif kind == 2:
        svg.add(
            '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>'
            % (fmt(x + h * 0.7), fmt(cy), fmt(h * 0.28), ink, fmt(h * 0.14))
        )
        svg.add(
            '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
            % (fmt(x + h * 1.2), fmt(cy - h * 0.12), fmt(w - h * 1.6), fmt(h * 0.24), ink)
        )
    else:
        svg.add(
            '<path d="M%s,%s L%s,%s L%s,%s Z" fill="%s"/>'
            % (
                fmt(cx - h * 0.45),
                fmt(y + h * 0.8),
                fmt(cx),
                fmt(y + h * 0.2),
                fmt(cx + h * 0.45),
                fmt(y + h * 0.8),
                ink,
            )
        )
        svg.add(
            '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
            '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
            % (
                fmt(x + w * 0.1),
                fmt(cy - h * 0.1),
                fmt(w * 0.2),
                fmt(h * 0.2),
                ink,
                fmt(x + w * 0.7),
                fmt(cy - h * 0.1),
                fmt(w * 0.2),
                fmt(h * 0.2),
                ink,
            )
        )


def livery_overlay(svg, lv):
    """The colour scheme over the whole suit, clipped to it by the caller."""
    s, a = lv.second, lv.accent
    out = []
    if lv.design == "sash":
        out.append('<path d="M150,96 L176,106 L112,250 L86,240 Z" fill="%s"/>' % s)
        out.append('<path d="M176,106 L180,108 L116,252 L112,250 Z M150,96 L146,96 L82,238 L86,240 Z" fill="%s"/>' % a)
        out.append(
            '<path d="M90,300 L122,300 L122,310 L90,310 Z M138,300 L170,300 L170,310 L138,310 Z" fill="%s"/>' % s
        )
    elif lv.design == "stripes":
        out.append('<path d="M118,96 L126,96 L126,262 L118,262 Z M134,96 L142,96 L142,262 L134,262 Z" fill="%s"/>' % s)
        out.append('<path d="M84,222 L94,222 L98,460 L88,460 Z M176,222 L166,222 L162,460 L172,460 Z" fill="%s"/>' % s)
        out.append('<path d="M60,110 L72,110 L66,260 L54,260 Z M200,110 L188,110 L194,260 L206,260 Z" fill="%s"/>' % s)
        out.append('<path d="M126,96 L128,96 L128,262 L126,262 Z M132,96 L134,96 L134,262 L132,262 Z" fill="%s"/>' % a)
    elif lv.design == "chevrons":
        for i, y in enumerate((112, 136, 160)):
            colour = a if i == 1 else s
            out.append(
                '<path d="M82,%d L130,%d L178,%d L178,%d L130,%d L82,%d Z" fill="%s"/>'
                % (y, y + 30, y, y + 12, y + 42, y + 12, colour)
            )
        out.append('<path d="M86,420 L176,420 L176,460 L86,460 Z" fill="%s"/>' % s)
    elif lv.design == "halves":
        out.append('<path d="M130,90 L210,90 L210,470 L130,470 Z" fill="%s"/>' % s)
        out.append('<path d="M127,90 L133,90 L133,470 L127,470 Z" fill="%s"/>' % a)
    elif lv.design == "panels":
        out.append('<path d="M50,100 L104,100 L100,250 L96,470 L50,470 Z" fill="%s"/>' % s)
        out.append('<path d="M210,100 L156,100 L160,250 L164,470 L210,470 Z" fill="%s"/>' % s)
        out.append(
            '<path d="M104,100 L107,100 L103,250 L99,470 L96,470 L100,250 Z '
            'M156,100 L153,100 L157,250 L161,470 L164,470 L160,250 Z" fill="%s"/>' % a
        )
    elif lv.design == "yoke":
        out.append(
            '<path d="M50,90 L210,90 L210,140 C180,150 160,128 130,150 C100,128 80,150 50,140 Z" fill="%s"/>' % s
        )
        out.append(
            '<path d="M50,140 C80,150 100,128 130,150 C160,128 180,150 210,140 L210,146 '
            'C180,156 160,134 130,156 C100,134 80,156 50,146 Z" fill="%s"/>' % a
        )
        out.append('<path d="M50,360 L210,360 L210,470 L50,470 Z" fill="%s"/>' % s)
    elif lv.design == "band":
        out.append('<path d="M50,170 L210,170 L210,206 L50,206 Z" fill="%s"/>' % s)
        out.append('<path d="M50,166 L210,166 L210,170 L50,170 Z M50,206 L210,206 L210,210 L50,210 Z" fill="%s"/>' % a)
        out.append('<path d="M50,380 L210,380 L210,396 L50,396 Z" fill="%s"/>' % s)
    elif lv.design == "arrows":
        for y in (200, 236, 330, 380):
            out.append(
                '<path d="M80,%d L130,%d L180,%d L180,%d L130,%d L80,%d Z" fill="%s"/>'
                % (y, y - 26, y, y + 12, y - 14, y + 12, s)
            )
        out.append('<path d="M50,96 L210,96 L210,112 L50,112 Z" fill="%s"/>' % a)
    elif lv.design == "check":
        out.append(
            '<path d="M50,100 L104,100 L100,250 L96,470 L50,470 Z '
            'M210,100 L156,100 L160,250 L164,470 L210,470 Z" fill="%s"/>' % a
        )
        # Chequered bands across the hips and the shins.
        for top in (228, 400):
            for row in range(2):
                for col in range(18):
                    if (row + col) % 2 == 0:
                        out.append(
                            '<rect x="%d" y="%d" width="9" height="9" fill="%s"/>' % (52 + col * 9, top + row * 9, s)
                        )
    else:
        raise ValueError("unknown livery " + lv.design)
    svg.add("\n".join(out))


def racing_svg(lv):
    svg = Svg()
    p = Painter(svg)
    background(svg)
    floor_shadow(svg)
    draw_shoes(p, "boot", lv.boots, shade(lv.boots, 0.5))
    draw_racer(p, lv)
    return svg.text()


def draw_racer(p, lv):
    """Everything of a racing driver above the boots."""
    svg = p.svg
    legs = symmetric(TROUSERS_START, trousers_half(448))
    sleeves = both_sides(ARM_START, sleeve_half(246, loose=1.5))
    torso = symmetric((130, 100), torso_half(100, hem_y=236))
    parts = (legs, sleeves, torso)
    draw_hands(p, lv.gloves)
    gauntlet = both_sides((65, 236), [("L", (88, 238)), ("L", (86.5, 256)), ("L", (66.5, 254))])
    for d in parts:
        svg.add('<path d="%s" fill="%s"/>' % (d, lv.base))
    clip = svg.clip("".join('<path d="%s"/>' % d for d in parts))
    svg.add('<g clip-path="%s">' % clip)
    livery_overlay(svg, lv)
    svg.add("</g>")
    for d in parts:
        svg.add('<path d="%s" fill="%s"/><path d="%s" fill="%s"/>' % (d, p.round_shade, d, p.top_shade))
        svg.add(
            '<path d="%s" fill="none" stroke="%s" stroke-width="1.3" stroke-linejoin="round"/>' % (d, outline(lv.base))
        )
    p.shape(gauntlet, lv.gloves)
    # Belt, zip, collar, number roundel and patches.
    p.shape("M88,216 L172,216 L172,226 L88,226 Z", shade(lv.accent, 0.9))
    p.line("M130,104 L130,214", shade(lv.base, 0.55), 1.0, 0.7)
    p.shape("M117,94 L143,94 L145,108 C138,111 122,111 115,108 Z", lv.accent)
    svg.add('<circle cx="130" cy="158" r="15" fill="#ffffff" stroke="%s" stroke-width="2"/>' % lv.accent)
    svg.add(
        '<text x="130" y="165.5" font-family="DejaVu Sans" font-weight="bold" font-size="%s" '
        'text-anchor="middle" fill="#1b1b1b">%d</text>' % ("20" if lv.number < 10 else "17", lv.number)
    )
    ink = contrasting(lv.sponsor, (lv.base, lv.second, lv.accent, "#1b1b1b"))
    second_ink = contrasting(lv.sponsor, (lv.accent, lv.second, lv.base, "#1b1b1b"))
    kind = lv.number % 4
    sponsor_mark(svg, kind, 110, 190, 40, 12, lv.sponsor, ink)
    sponsor_mark(svg, (kind + 1) % 4, 96, 268, 22, 10, lv.sponsor, second_ink)
    sponsor_mark(svg, (kind + 1) % 4, 142, 268, 22, 10, lv.sponsor, second_ink)
    sponsor_mark(svg, (kind + 2) % 4, 102, 124, 18, 8, lv.sponsor, ink)
    sponsor_mark(svg, (kind + 3) % 4, 140, 124, 18, 8, lv.sponsor, ink)
    draw_helmet(p, lv)


def logo_svg(lv):
    """The program's name set vertically beside a helmeted driver's head and shoulders."""
    svg = Svg()
    p = Painter(svg)
    background(svg)
    # Speed stripes behind the driver, rising to the right.
    stripes = (
        (lv.base, "M110,156 L260,66 L260,74 L110,164 Z"),
        (lv.second, "M124,178 L260,88 L260,102 L124,192 Z"),
        (lv.base, "M138,200 L260,110 L260,118 L138,208 Z"),
    )
    for colour, d in stripes:
        svg.add('<path d="%s" fill="%s" fill-opacity="0.88"/>' % (d, colour))
    flag = []
    for row in range(4):
        for col in range(6):
            if (row + col) % 2 == 0:
                flag.append("M%d,%d h8 v8 h-8 Z" % (196 + col * 8, 24 + row * 8))
    svg.add('<path d="%s" fill="#1e2a44"/>' % " ".join(flag))
    svg.add('<rect x="196" y="24" width="48" height="32" fill="none" stroke="#1e2a44" stroke-width="1.2"/>')
    svg.add('<g transform="translate(-30,168) scale(1.6)">')
    draw_racer(p, lv)
    svg.add("</g>")
    fade = svg.linear([(0, "#e6e9ee", 0), (1, "#e6e9ee", 0.9)], x2=0, y2=1)
    svg.add('<rect x="0" y="440" width="260" height="60" fill="%s"/>' % fade)
    svg.add('<path d="M0,0 L16,0 L16,500 L0,500 Z" fill="%s"/>' % lv.base)
    svg.add('<path d="M16,0 L20,0 L20,500 L16,500 Z" fill="%s"/>' % lv.second)
    svg.add(
        '<text transform="translate(98,482) rotate(-90)" font-family="DejaVu Sans" font-weight="bold" '
        'font-style="oblique" font-size="80" letter-spacing="-1.5" fill="#ffffff" stroke="#ffffff" '
        'stroke-width="8" stroke-linejoin="round">Quellory</text>'
    )
    svg.add(
        '<text transform="translate(98,482) rotate(-90)" font-family="DejaVu Sans" font-weight="bold" '
        'font-style="oblique" font-size="80" letter-spacing="-1.5" fill="#1e2a44">Quellory</text>'
    )
    return svg.text()
