# SPDX-License-Identifier: MIT
"""What the driver wears in each of the 34 styles, and the logo.

Styles 0 to 24 are everyday clothes, bareheaded; 25 to 33 are racing overalls with a
helmet, each in its own livery. Neighbouring styles differ in their main colours so that a
player stepping through them tells each from the last at a glance.
"""

from dataclasses import dataclass
from typing import Optional, Tuple


@dataclass(frozen=True)
class Top:
    kind: str  # tee, longsleeve, polo, shirt, hoodie, jacket, tank, sweater
    colour: str
    pattern: Optional[str] = None
    pattern_colour: Optional[str] = None
    sleeves: str = "long"  # none, short, long
    sleeve_colour: Optional[str] = None
    collar: Optional[str] = None
    inner: Optional[str] = None
    inner_pattern: Optional[str] = None
    band: Optional[Tuple[int, int, str]] = None  # y, height, colour
    emblem: Optional[str] = None
    pocket: bool = False


@dataclass(frozen=True)
class Bottom:
    kind: str  # trousers, jeans, cargo, shorts, skirt
    colour: str
    pattern: Optional[str] = None
    pattern_colour: Optional[str] = None
    length: Optional[int] = None
    belt: Optional[str] = None
    accent: Optional[str] = None


@dataclass(frozen=True)
class Casual:
    skin: str
    hair: str
    hair_colour: str
    eyes: str
    top: Top
    bottom: Bottom
    shoes: str
    shoe_colour: str
    sole: str = "#f4f4f4"
    socks: Optional[str] = None
    beard: Optional[str] = None
    glasses: Optional[str] = None
    mouth: str = "smile"


@dataclass(frozen=True)
class Livery:
    base: str
    second: str
    accent: str
    design: str  # sash, stripes, chevrons, halves, panels, yoke, band, arrows, check
    number: int
    helmet: str
    helmet_stripe: str
    gloves: str
    boots: str
    visor: str = "#1d2a3a"
    sponsor: str = "#ffffff"


SKIN = ["#f5d2b8", "#e9b995", "#d29b72", "#a8704a", "#7b4f32", "#f0c8a8", "#c48a60", "#5e3b26"]

BROWN, BLONDE, BLACK, GINGER, GREY, AUBURN, DARK = (
    "#5a3a22",
    "#dcb25a",
    "#26221f",
    "#b8582a",
    "#b9b6b2",
    "#7a3020",
    "#3b2616",
)
BLUE_EYES, BROWN_EYES, GREEN_EYES, HAZEL_EYES = "#3a6ea5", "#5b3a1e", "#4f7d4a", "#7a5a2a"

CASUAL = [
    # 0
    Casual(
        SKIN[0],
        "short",
        BROWN,
        BLUE_EYES,
        Top("tee", "#d93a3a", sleeves="short", emblem="star"),
        Bottom("jeans", "#3b5b8c"),
        "sneaker",
        "#ffffff",
        "#d8d8d8",
    ),
    # 1
    Casual(
        SKIN[5],
        "long",
        BLONDE,
        GREEN_EYES,
        Top("longsleeve", "#f6f4ee", "thinstripes", "#1f3566"),
        Bottom("skirt", "#c9303a"),
        "flat",
        "#b52630",
        socks=None,
    ),
    # 2
    Casual(
        SKIN[4],
        "curly",
        BLACK,
        BROWN_EYES,
        Top("hoodie", "#3f9a4a"),
        Bottom("trousers", "#6d7278"),
        "sneaker",
        "#2f7a3a",
        "#f2f2f2",
        mouth="grin",
    ),
    # 3
    Casual(
        SKIN[0],
        "spiky",
        GINGER,
        BLUE_EYES,
        Top("polo", "#f2c230", sleeves="short"),
        Bottom("shorts", "#b59f77"),
        "sneaker",
        "#2a5fb0",
        socks="#ffffff",
    ),
    # 4
    Casual(
        SKIN[2],
        "sidepart",
        DARK,
        BROWN_EYES,
        Top("shirt", "#b3262b", "checks", "#1a1a1a"),
        Bottom("jeans", "#2b3f63"),
        "boot",
        "#7a4a26",
        "#3a2616",
        beard=DARK,
    ),
    # 5
    Casual(
        SKIN[6],
        "bob",
        BLACK,
        BROWN_EYES,
        Top("sweater", "#6a3d8f", "argyle", "#8a5ab0"),
        Bottom("trousers", "#24262b"),
        "dress",
        "#1e1e1e",
    ),
    # 6
    Casual(
        SKIN[3],
        "buzz",
        BLACK,
        BROWN_EYES,
        Top("jacket", "#233a66", inner="#ffffff"),
        Bottom("trousers", "#c8b48a"),
        "dress",
        "#6b3f1f",
        mouth="grin",
    ),
    # 7
    Casual(
        SKIN[1],
        "ponytail",
        BROWN,
        HAZEL_EYES,
        Top("tank", "#f07a1e", sleeves="none"),
        Bottom("shorts", "#4a6fa0", length=300),
        "sneaker",
        "#e8609a",
        socks="#ffffff",
    ),
    # 8
    Casual(
        SKIN[0],
        "short",
        GREY,
        BLUE_EYES,
        Top("shirt", "#9cc3e6", pocket=True),
        Bottom("trousers", "#2a3350", belt="#3a2a1a"),
        "dress",
        "#141414",
        glasses="#2a2a2a",
    ),
    # 9
    Casual(
        SKIN[7],
        "bun",
        DARK,
        BROWN_EYES,
        Top("tee", "#e9558f", "dots", "#ffffff", sleeves="short"),
        Bottom("skirt", "#26262a", length=320),
        "sneaker",
        "#ffffff",
        socks="#26262a",
    ),
    # 10
    Casual(
        SKIN[5],
        "fringe",
        BLONDE,
        BLUE_EYES,
        Top("hoodie", "#1f9a9a"),
        Bottom("jeans", "#2a2c33", accent="#8a8a8a"),
        "sneaker",
        "#d0312d",
        mouth="grin",
    ),
    # 11
    Casual(
        SKIN[1],
        "mohawk",
        BLACK,
        BROWN_EYES,
        Top("longsleeve", "#7a1f2f", band=(140, 16, "#f2efe6")),
        Bottom("cargo", "#5b6238"),
        "boot",
        "#1d1d1d",
        "#111111",
    ),
    # 12
    Casual(
        SKIN[5],
        "long",
        AUBURN,
        GREEN_EYES,
        Top("polo", "#fbfbf8", sleeves="short", band=(150, 10, "#2f8a4a")),
        Bottom("shorts", "#263a70", length=310),
        "sneaker",
        "#ffffff",
        "#2f8a4a",
        socks="#ffffff",
    ),
    # 13
    Casual(
        SKIN[2],
        "spiky",
        BLONDE,
        HAZEL_EYES,
        Top("jacket", "#1c1c1e", inner="#d23a30"),
        Bottom("jeans", "#4b73a8"),
        "boot",
        "#242424",
        "#111111",
    ),
    # 14
    Casual(
        SKIN[0],
        "curly",
        GINGER,
        GREEN_EYES,
        Top("shirt", "#cfe9d8", "gingham", "#5aa07a"),
        Bottom("trousers", "#6b4a2e"),
        "dress",
        "#3a2618",
        glasses="#7a3a1a",
    ),
    # 15
    Casual(
        SKIN[4],
        "buzz",
        DARK,
        BROWN_EYES,
        Top("tee", "#2456c4", sleeves="short", emblem="wheel"),
        Bottom("shorts", "#8d9096"),
        "sneaker",
        "#f4f4f4",
        "#2456c4",
        socks="#2456c4",
        beard=DARK,
    ),
    # 16
    Casual(
        SKIN[0],
        "bob",
        BLONDE,
        BLUE_EYES,
        Top("tank", "#b79ad8", sleeves="none"),
        Bottom("skirt", "#5a7fb0", length=326),
        "flat",
        "#f4f4f4",
    ),
    # 17
    Casual(
        SKIN[2],
        "short",
        BROWN,
        HAZEL_EYES,
        Top("jacket", "#2e5a3a", inner="#e8dcc0", inner_pattern="checks", pattern_colour="#8a5a3a"),
        Bottom("trousers", "#1e1f24"),
        "dress",
        "#4a2a16",
        beard=BROWN,
    ),
    # 18
    Casual(
        SKIN[6],
        "ponytail",
        BLACK,
        BROWN_EYES,
        Top("longsleeve", "#d23a3a", sleeve_colour="#f4f2ec"),
        Bottom("jeans", "#6f92c0"),
        "sneaker",
        "#d23a3a",
        mouth="grin",
    ),
    # 19
    Casual(
        SKIN[3],
        "curly",
        DARK,
        BROWN_EYES,
        Top("hoodie", "#5d6168"),
        Bottom("shorts", "#5b6238", length=320),
        "sneaker",
        "#f0a020",
        socks="#ffffff",
    ),
    # 20
    Casual(
        SKIN[6],
        "sidepart",
        BLACK,
        BROWN_EYES,
        Top("shirt", "#ffffff", "vstripes", "#27a5b5"),
        Bottom("trousers", "#ece8df"),
        "dress",
        "#6b3f1f",
        glasses="#1a1a1a",
    ),
    # 21
    Casual(
        SKIN[5],
        "long",
        BROWN,
        HAZEL_EYES,
        Top("sweater", "#7a1e2e", band=(150, 14, "#efe6d0")),
        Bottom("skirt", "#4c4f57", "checks", "#b0343a", length=330),
        "boot",
        "#2a1a10",
        "#1a100a",
    ),
    # 22
    Casual(
        SKIN[2],
        "mohawk",
        "#2a6ad8",
        BROWN_EYES,
        Top("tee", "#8fd0f0", sleeves="short", emblem="flag"),
        Bottom("cargo", "#b3a27a"),
        "sneaker",
        "#7a7f88",
        mouth="grin",
    ),
    # 23
    Casual(
        SKIN[7],
        "short",
        BLACK,
        BROWN_EYES,
        Top("hoodie", "#f2cf1e"),
        Bottom("shorts", "#1f1f24", length=316),
        "sneaker",
        "#1f1f24",
        "#f2cf1e",
        socks="#f2cf1e",
    ),
    # 24
    Casual(
        SKIN[0],
        "bun",
        GREY,
        BLUE_EYES,
        Top("shirt", "#f0a0b8", collar="#ffffff"),
        Bottom("trousers", "#55595f", belt="#222222"),
        "flat",
        "#23242a",
        glasses="#8a2a4a",
    ),
]

RACING = [
    # 25
    Livery("#c8102e", "#ffffff", "#1c1c1c", "sash", 7, "#ffffff", "#c8102e", "#1c1c1c", "#1c1c1c"),
    # 26
    Livery("#0b3d91", "#f2c500", "#ffffff", "stripes", 12, "#0b3d91", "#f2c500", "#f2c500", "#0b3d91"),
    # 27
    Livery(
        "#f4f4f4", "#1f8a3a", "#e03a1e", "chevrons", 3, "#1f8a3a", "#ffffff", "#1f8a3a", "#1c1c1c", sponsor="#1f8a3a"
    ),
    # 28
    Livery("#ff7a00", "#1e2a44", "#ffffff", "halves", 44, "#ff7a00", "#1e2a44", "#1e2a44", "#1e2a44"),
    # 29
    Livery("#111316", "#d6ff2a", "#7a7f88", "panels", 9, "#111316", "#d6ff2a", "#d6ff2a", "#111316", visor="#b0892a"),
    # 30
    Livery("#7ec8e8", "#e8457a", "#ffffff", "yoke", 21, "#ffffff", "#e8457a", "#ffffff", "#e8457a"),
    # 31
    Livery("#5a2a82", "#f2f2f2", "#f2b400", "band", 5, "#f2b400", "#5a2a82", "#f2f2f2", "#5a2a82"),
    # 32
    Livery("#a8a8a8", "#d01c1c", "#1c1c1c", "arrows", 88, "#d01c1c", "#1c1c1c", "#1c1c1c", "#1c1c1c", visor="#2a3f5a"),
    # 33
    Livery("#c0652a", "#111111", "#f1e3c4", "check", 1, "#111111", "#c0652a", "#111111", "#111111"),
]

LOGO = Livery("#1e2a44", "#c8102e", "#ffffff", "sash", 1, "#ffffff", "#c8102e", "#c8102e", "#1e2a44")
