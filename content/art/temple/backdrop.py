"""The temple's daylight and its halls. Heights are those of a view 900 px high, whose middle is each origin."""

from paint import *

from ._colours import CREAM, DAYLIGHT
from ._ornament import arch_ring, mottle, star_band

MIDDLE = (0, 450)


@picture((-1050, 0, 1050, 900), MIDDLE, density=48, grain=1.2, light=(-20, 330))
def sky(s):
    x, y = s.light
    s.fill(s.frame, s.around(x, y, 1150, "#f4dca0", "#c8b878", "#7ca484", "#4c8c7c", "#2c6c6c", squash=0.8))
    rays = "".join(poly([(x, y), polar(x, y, a, 1300), polar(x, y, a + pi / 24, 1300)]) for a in steps(0, tau, 24)[1:])
    s.fill(rays, s.around(x, y, 900, (CREAM, 0.3), (CREAM, 0)))
    orb(s, 84, "#fffdf0", "#fff0c4", "#c8a050")


@picture((-1120, 330, 1120, 900), MIDDLE, density=48, tile="x")
def colonnades(s):
    for foot, h, gap, w, colour in ((740, 220, 64, 13, "#9cb890"), (770, 320, 140, 26, "#6ca08c")):
        xs = range(s.left, s.right, gap)
        d = "".join(column(x, foot, h, w) + voussoirs(x + gap / 2, foot - h, gap / 2 - w * 0.4, w * 0.8, 7) for x in xs)
        s.sheet(d + box(s.left, foot, s.width, s.bottom - foot), colour, mix(colour, CREAM, 0.5), edge=(0, -1.5))
    mist(s, 740, 90, "#b4e0c0", 0.45)


@picture((-1280, -200, 1280, 1000), MIDDLE, density=52, tile="x", dark=TEMPLE.dark)
def arcade(s):
    bays = range(s.left, s.right, 640)
    wall = s.frame + "".join(poly(arch(x + 320, 330, 500, 790), True) for x in bays)
    s.fill(wall, s.down(-200, 800, "#1c4c50", "#2c6c6c", "#448880", "#4c9088"))
    mottle(s, wall, (s.left, -180, s.right - 30, 790))
    for x in bays:
        arch_ring(s, x + 320, 330, 250, 34, 760, "#74a08c", "#d4cc98")
        s.fill(sunburst(x, 110, 20, 44, 12) + disc(x, 110, 16), "#a8c4a0", 0.5)
        creepers = [polar(x + 320, 330, rnd(pi * 1.1, pi * 1.9), 256) for _ in range(4)]
        s.fill("".join(vine(u, v, rnd(60, 190), 10) + clump(u, v, rnd(18, 32), 9) for u, v in creepers), "#38786c")
    mist(s, 770, 100, "#7fd8c4", 0.45)


def sun_window(s, x, y):
    s.sheet(voussoirs(x, y, 33, 11, 12, 0, tau), "#3c6458", "#9cac80", edge=(0, 1))
    s.fill(sunburst(x, y, 15, 32, 14) + disc(x, y, 13), "#fff6dc")
    glow(s, x, y, 110, DAYLIGHT, 0.6)
    shaft(s, x, y, x + 150, 800, 44, 140, DAYLIGHT, 0.4)


def niche(s, x, y):
    s.fill(poly(arch(x, y, 100, 760)), s.down(y - 50, 760, "#0c282c", "#2c7c74"))
    inner = "".join(column(x + u, 740, 230, 11) for u in (-24, 24)) + voussoirs(x, 510, 18, 9, 5)
    s.fill(inner + urn(x, 750, 0.9), "#0c282c", 0.5)
    s.sheet(voussoirs(x, y, 50, 16, 9), "#3f584c", "#687057")


@picture((-1792, -260, 1792, 1000), MIDDLE, density=56, tile="x", dark=TEMPLE.dark)
def hall(s):
    """The nearest wall: great arches onto the daylight, between piers with niches and sun windows."""
    openings = ((0, 340, 700), (1160, 380, 560), (-1200, 360, 620))
    wall = s.frame + "".join(poly(arch(x, y, w, 800), True) for x, y, w in openings)
    s.fill(wall, s.down(-260, 800, "#0e2226", "#143438", "#1c4a4c", "#28625e"))
    mottle(s, wall, (s.left, -220, s.right - 30, 900), light="#b8a46c")
    with s.inside(wall):
        s.fill(star_band(s.left, s.right, 262, 32, 9), "#b8a46c", 0.25)
    for x, y, w in openings:
        arch_ring(s, x, y, w / 2, 36, 780, "#386058", "#8c8c60")
        creepers = [polar(x, y, a + rnd(-0.1, 0.1), w / 2 + 10) for a in (3.6, 3.85, 4.2, 5.3, 5.7)]
        d = "".join(vine(u, v, rnd(70, 230), 13) + clump(u, v, rnd(24, 40), 12) for u, v in creepers)
        s.sheet(d, "#1d4c42", "#5ca488", edge=(-1, -1))
    for x in (-620, 620, 1640, -1690):
        niche(s, x, 420)
    for x in (-690, 560, 1570):
        sun_window(s, x, 160)
    s.sheet(box(s.left, 800, s.width, 200), s.down(800, 990, "#28625e", "#0e2024"), "#5c9888")
    s.fill(star_band(s.left, s.right, 836, 32, 9), "#7fd8c4", 0.14)
    mist(s, 770, 100, "#7fd8c4", 0.25)
