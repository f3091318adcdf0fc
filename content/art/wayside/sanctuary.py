"""The children's statue and their door, in the temple of the sun."""

import re
from pathlib import Path

from paint import *

from ._usable import WITH_HALO, gilded, usable

TONE = TEMPLE.tone
JADE_DARK, JADE, JADE_LIGHT = "#1c4444", "#5c9488", "#e4f0d4"
SOCKETS = (-104, 0, 104)


def carved_spirits(s, x, y, k):
    """The cast's three spirits, without their light and with their colours turned to marble."""
    figure = (Path(__file__).parents[1] / "cast/spirits.svg").read_text()
    figure = figure[figure.index("</defs>") + len("</defs>") : figure.rindex("</svg>")]
    figure = re.sub(r"<\w+[^>]*url\(#[^>]*/>", "", figure)
    figure = re.sub(r' (id|data-pivot)="[^"]*"', "", figure)

    def marble(colour):
        red, green, blue = bytes.fromhex(colour[1])
        light = ((0.3 * red + 0.5 * green + 0.2 * blue) / 255) ** 1.7
        return mix("#3c4c44", "#f4ecd0", light)

    for colours, shift in ((JADE_DARK, 3), (marble, 0)):
        carved = re.sub(r"#([0-9a-f]{6})", colours, figure)
        s.add(f'<g transform="translate({x + shift} {y + shift}) scale({k})" stroke-linecap="round">{carved}</g>')


@picture((-230, -460, 230, -90), density=100)
def stone_children(s):
    """They share the plinth's origin, so that they can leave it."""
    carved_spirits(s, 8, -292, 1.75)


@picture((-220, -500, 220, 40), variants=WITH_HALO)
def statue_plinth(s):
    """Carved clouds under a sun, and three sockets 0.875 above the ground."""
    if s.variant == "body":
        s.sheet(
            sunburst(0, -310, 128, 186, 28) + disc(0, -310, 134), s.down(-490, -130, "#c8a868", "#6c4c28"), TONE.edge
        )
        s.fill(disc(0, -310, 120), s.around(0, -310, 120, "#1c4c4c", "#0c2428"))
        s.fill("".join(star(*polar(0, -310, a, 127), 4, 2, 0.8) for a in steps(0, tau, 36)), TEMPLE.accents[0])
    with usable(s):
        for y, r, paint in ((-158, 34, mix(JADE, JADE_DARK, 0.5)), (-128, 30, JADE)):
            billows = [(x, y + rnd(-8, 8) + abs(x) * 0.08) for x in steps(-128, 128, 6)]
            s.sheet("".join(disc(*at, r) for at in billows) + box(-128, y, 256, -100 - y), paint, JADE_LIGHT)
            scrolls = ([polar(*at, 2.6 + t * 9, r * 0.72 * (1 - t * 0.9)) for t in steps(0, 1, 40)] for at in billows)
            s.fill("".join(sliver(scroll, 3) for scroll in scrolls), JADE_DARK, 0.6)
        plinth = lathe(0, -112, [(172, 0), (172, 12), (158, 20), (158, 92), (174, 100), (174, 118)])
        s.sheet(plinth, s.down(-112, 0, mix(TONE.lip, TONE.face, 0.5), TONE.face, TONE.deep), TONE.lip)
        s.fill(
            box(-158, -95, 316, 3) + box(-158, -20, 316, 2) + star(-52, -56, 13, 4, 0.35) + star(52, -56, 13, 4, 0.35),
            JADE,
        )
        for x in SOCKETS:
            gilded(s, star(x, -56, 35, 12, 0.8), -92, -22)
            s.fill(star(x, -56, 25, 3, 1), s.down(-80, -32, TEMPLE.dark, TONE.face))


@picture((-110, -380, 110, 40), variants=WITH_HALO)
def children_door(s):
    """A jade slab with the spirits' three lights on it."""
    with usable(s):
        slab = poly(arch(0, -272, 148, 4))
        s.fill(slab, s.along(-74, -300, 74, -200, JADE, mix(JADE, JADE_DARK, 0.6), JADE_DARK))
        s.line(poly(arch(0, -272, 122, -12)), GOLD_LO, 5)
        s.line(poly(arch(0, -272, 122, -12)), GOLD, 2)
        gilded(s, sunburst(0, -268, 20, 48, 16) + disc(0, -268, 22), -316, -220)
        s.line(disc(0, -268, 14), GOLD_LO, 2)
        for y, colour in ((-182, "#ffd060"), (-120, "#ff8cd8"), (-58, "#50f0e0")):
            wings = "".join(leaf(side * 12, y, UP + side * a, 42, 0.3) for side in (-1, 1) for a in (1.1, 1.7))
            s.sheet(wings, mix(JADE, JADE_LIGHT, 0.5), JADE_DARK, edge=(0, 2))
            glow(s, 0, y, 46, colour, 0.7, screen=False)
            gilded(s, disc(0, y, 17), y - 17, y + 17)
            s.fill(disc(0, y, 12), s.around(-3, y - 4, 16, WHITE, colour, colour))


@picture((-140, -420, 140, 20))
def children_doorway(s):
    jambs = "".join(
        poly(soften([(x, y), (x + 36, y), (x + 36, y + 44), (x, y + 44)], 0.06))
        for x in (-108, 72)
        for y in range(-270, 0, 46)
    )
    paint = s.down(-390, 0, TONE.lip, mix(TONE.lip, TONE.face, 0.6), TONE.face)
    s.line(arch(0, -272, 180, 0), TONE.deep, 36)
    s.sheet(voussoirs(0, -272, 72, 38, 9) + jambs, paint, TONE.edge, edge=(-1, -1.5))
    s.fill(
        "".join(star(*polar(0, -272, a, 91), 7, 2, 0.7) for a in steps(pi + pi / 18, tau - pi / 18, 8)),
        TEMPLE.accents[0],
    )
