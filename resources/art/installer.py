# SPDX-License-Identifier: MIT
"""The Windows installer's two pictures, as SVG text.

The welcome and finish pages show a tall picture on their left, 164 x 314 pixels: the logo
picture, whose proportions it nearly shares. The other pages show a small picture in the
top right corner of their white header, 150 x 57 pixels: the program icon at the end of the
logo's navy and red stripes.
"""

import figure
import icons
import styles

WELCOME_SIZE = (164, 314)
HEADER_SIZE = (150, 57)


def welcome_svg():
    return figure.logo_svg(styles.LOGO)


def header_svg():
    width, height = HEADER_SIZE
    lv = styles.LOGO
    # The icon's own shapes on its 48 x 48 grid, placed at the right end of the header.
    icon_size = 48
    left, top = width - icon_size - 4, (height - icon_size) / 2
    stripes = (
        (lv.base, "M0,36 L%g,22 L%g,27 L0,41 Z" % (left + 6, left + 6)),
        (lv.second, "M14,43 L%g,30 L%g,35 L14,48 Z" % (left + 6, left + 6)),
    )
    fade = (
        '<linearGradient id="fade" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#ffffff" stop-opacity="1"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>'
    )
    body = ['<rect width="%d" height="%d" fill="#ffffff"/>' % (width, height)]
    body += ['<path d="%s" fill="%s" fill-opacity="0.88"/>' % (d, colour) for colour, d in stripes]
    # The stripes come out of the white on the left, where the page's title stands.
    body.append('<rect width="%d" height="%d" fill="url(#fade)"/>' % (width // 2, height))
    body.append('<g transform="translate(%g,%g)">%s</g>' % (left, top, icons.PROGRAM_BODY.strip()))
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">\n'
        "<defs>\n{2}\n{3}\n</defs>\n{4}\n</svg>\n".format(
            width, height, fade, icons.PROGRAM_DEFS.strip(), "\n".join(body)
        )
    )
