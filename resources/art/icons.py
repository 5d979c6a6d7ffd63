# SPDX-License-Identifier: MIT
"""The toolbar and menu icons and the program icon, as SVG text.

The action icons are drawn on a 16 x 16 grid: one-pixel outlines sit on half-pixel
coordinates so that they stay sharp at 16 px and scale cleanly to 32 px. The program icon
is a racing helmet on a rounded badge, drawn on a 48 x 48 grid so its shapes stay bold
when it is shown small.
"""

HEADER = '<?xml version="1.0" encoding="UTF-8"?>\n<!-- SPDX-License-Identifier: MIT -->\n'


def _icon(size, body, defs=""):
    return (
        HEADER
        + '<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">\n'.format(size)
        + ("<defs>\n%s\n</defs>\n" % defs if defs else "")
        + body.strip()
        + "\n</svg>\n"
    )


ACTIONS = {
    "save": (
        '<linearGradient id="body" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#5b8fe0"/><stop offset="1" stop-color="#2f5fb0"/></linearGradient>',
        """
<path d="M1.5,2.5 a1,1 0 0 1 1,-1 h9.5 l2.5,2.5 v9.5 a1,1 0 0 1 -1,1 h-11 a1,1 0 0 1 -1,-1 z"
      fill="url(#body)" stroke="#1d3f7a"/>
<rect x="4" y="2" width="7" height="4" fill="#dfe5ee"/>
<rect x="8.5" y="2.5" width="1.5" height="2.5" fill="#2f5fb0"/>
<rect x="3.5" y="8.5" width="9" height="6" fill="#ffffff" stroke="#1d3f7a"/>
<path d="M5,10.5 h6 M5,12.5 h6" stroke="#9aa8bd"/>
""",
    ),
    "about": (
        '<radialGradient id="ball" cx="0.35" cy="0.3" r="0.8">'
        '<stop offset="0" stop-color="#7fb2f5"/><stop offset="1" stop-color="#1f5fc0"/></radialGradient>',
        """
<circle cx="8" cy="8" r="6.5" fill="url(#ball)" stroke="#17468f"/>
<circle cx="8" cy="4.75" r="1.25" fill="#ffffff"/>
<path d="M6.5,7 h2.5 v4.5 h1 v1.5 h-4 v-1.5 h1 v-3 h-0.5 z" fill="#ffffff"/>
""",
    ),
    "exit": (
        '<linearGradient id="leaf" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#c98a4b"/><stop offset="1" stop-color="#8d5426"/></linearGradient>',
        """
<rect x="1.5" y="1.5" width="8" height="13" fill="#f4f1ea" stroke="#5b4a3a"/>
<path d="M1.5,1.5 l5,2 v11.5 l-5,-0.5 z" fill="url(#leaf)" stroke="#5b3516" stroke-linejoin="round"/>
<circle cx="5.25" cy="9" r="0.75" fill="#f3d36b"/>
<path d="M7.5,6.5 h3 v-2.5 l4.5,4 -4.5,4 v-2.5 h-3 z" fill="#e0452f" stroke="#8e1f12" stroke-linejoin="round"/>
""",
    ),
    "open": (
        '<linearGradient id="flap" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#fde08a"/><stop offset="1" stop-color="#eab23a"/></linearGradient>',
        """
<path d="M1.5,3.5 a1,1 0 0 1 1,-1 h3 l1.5,1.5 h5.5 a1,1 0 0 1 1,1 v2 h-12 z" fill="#d49a2a" stroke="#8a5f0e"/>
<path d="M1.5,4.5 v9 h11" fill="#d49a2a" stroke="#8a5f0e"/>
<path d="M1.5,13.5 l2.5,-6 h11 l-2.5,6 z" fill="url(#flap)" stroke="#8a5f0e" stroke-linejoin="round"/>
""",
    ),
    "copy": (
        "",
        """
<path d="M1.5,1.5 h6 l2,2 v7 h-8 z" fill="#ffffff" stroke="#5a6478" stroke-linejoin="round"/>
<path d="M3,4.5 h4 M3,6.5 h5 M3,8.5 h5" stroke="#a3afc2"/>
<path d="M6.5,5.5 h6 l2,2 v7 h-8 z" fill="#ffffff" stroke="#2f5fb0" stroke-linejoin="round"/>
<path d="M12.5,5.5 v2 h2" fill="#dbe6f7" stroke="#2f5fb0" stroke-linejoin="round"/>
<path d="M8,9.5 h5 M8,11.5 h5 M8,13 h3.5" stroke="#6d93d1"/>
""",
    ),
    "cut": (
        "",
        """
<path d="M5.5,9.5 L11,1.5" stroke="#5a6478" stroke-width="2" stroke-linecap="round"/>
<path d="M10.5,9.5 L5,1.5" stroke="#8893a6" stroke-width="2" stroke-linecap="round"/>
<circle cx="8" cy="6.5" r="0.9" fill="#2b3140"/>
<circle cx="4.5" cy="12" r="2.5" fill="none" stroke="#d0392b" stroke-width="1.6"/>
<circle cx="11.5" cy="12" r="2.5" fill="none" stroke="#d0392b" stroke-width="1.6"/>
""",
    ),
    "paste": (
        '<linearGradient id="board" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#c68b52"/><stop offset="1" stop-color="#9a6330"/></linearGradient>',
        """
<rect x="1.5" y="2.5" width="10" height="12" rx="1" fill="url(#board)" stroke="#5e3a17"/>
<rect x="4.5" y="1.5" width="4" height="3" rx="0.5" fill="#c9ced6" stroke="#59606b"/>
<path d="M6.5,6.5 h6 l2,2 v6 h-8 z" fill="#ffffff" stroke="#2f5fb0" stroke-linejoin="round"/>
<path d="M8,9.5 h5 M8,11.5 h5 M8,13 h3.5" stroke="#6d93d1"/>
""",
    ),
    "undo": (
        "",
        """
<path d="M5.5,5.5 h3.5 a4.5,4.5 0 0 1 0,9 h-3" fill="none" stroke="#17468f" stroke-width="3.2" stroke-linecap="round"/>
<path d="M5.5,5.5 h3.5 a4.5,4.5 0 0 1 0,9 h-3" fill="none" stroke="#4d8de6" stroke-width="1.6" stroke-linecap="round"/>
<path d="M1,5.5 l5.5,-4.5 v9 z" fill="#4d8de6" stroke="#17468f" stroke-linejoin="round"/>
""",
    ),
    "delete": (
        "",
        """
<path d="M3.5,3.5 L12.5,12.5 M12.5,3.5 L3.5,12.5" stroke="#8e1f12" stroke-width="4" stroke-linecap="round"/>
<path d="M3.5,3.5 L12.5,12.5 M12.5,3.5 L3.5,12.5" stroke="#e8503a" stroke-width="2.2" stroke-linecap="round"/>
""",
    ),
}


def action_svg(name):
    defs, body = ACTIONS[name]
    return _icon(16, body, defs)


# The helmet shell, facing right; the visor sits in front and the neck opening below.
SHELL = "M6,28 C6,15 15,7 26,7 C37,7 43,14 43,24 L43,33 C43,36 41,38 38,38 L12,38 C8,38 6,34 6,28 Z"

PROGRAM_DEFS = """
<linearGradient id="badge" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#2d4a86"/><stop offset="1" stop-color="#15254a"/></linearGradient>
<radialGradient id="shell" cx="0.35" cy="0.3" r="0.8">
  <stop offset="0" stop-color="#ffffff"/><stop offset="0.6" stop-color="#e9edf2"/>
  <stop offset="1" stop-color="#b9c0ca"/></radialGradient>
<linearGradient id="visor" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#4a6a94"/><stop offset="1" stop-color="#0f1a2c"/></linearGradient>
<clipPath id="helmet"><path d="{shell}"/></clipPath>
""".format(
    shell=SHELL
)

PROGRAM_BODY = """
<rect x="1" y="1" width="46" height="46" rx="9" fill="url(#badge)"/>
<path d="{shell}" fill="url(#shell)"/>
<g clip-path="url(#helmet)">
  <path d="M2,22 C12,10 26,6 40,9 L42,14 C28,11 14,16 4,28 Z" fill="#d8142f"/>
  <path d="M3,32 L44,32 L44,39 L3,39 Z" fill="#d8142f"/>
</g>
<path d="{shell}" fill="none" stroke="#0b1428" stroke-width="1.5"/>
<path d="M23,18 C30,16.5 37,16.5 42.5,18.5 L43,27 C37,28.5 29,28.5 23,27 C21.5,24 21.5,21 23,18 Z"
      fill="url(#visor)" stroke="#0b1428" stroke-width="1.5" stroke-linejoin="round"/>
<path d="M14,38 C15,35.5 18,34.5 22,34.5 L32,34.5 C34,34.5 35,36 35,38 Z" fill="#0b1428"/>
<path d="M26,20 C31,19 36,19 40,20 L38,21.5 C34,21 30,21.2 26.5,22 Z" fill="#ffffff" fill-opacity="0.6"/>
<circle cx="20" cy="23" r="1.8" fill="#9aa3b0" stroke="#0b1428" stroke-width="1"/>
""".format(
    shell=SHELL
)


def program_svg():
    return _icon(48, PROGRAM_BODY, PROGRAM_DEFS.strip())
