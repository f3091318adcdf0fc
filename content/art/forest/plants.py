"""Undergrowth, stones, glowing things and whatever hangs."""

from paint import *

from ._colours import CREEPER, FIREFLY, MOONLIGHT, PLANT, PLANT_RIM, STONE, TOADSTOOL
from ._trees import crown, moss, timber_sheet


@picture((-190, -180, 190, 30), variants=3)
def fern(s):
    s.sheet(fern(0, 6, 60 + 26 * s.variant), PLANT, PLANT_RIM, edge=(0.8, -1.4))


@picture((-200, -150, 200, 50), variants=3)
def bush(s):
    r = 36 + 12 * s.variant
    spots = [(-r * 0.8, -r * 0.2, r * 0.8), (0, -r * 0.6, r), (r * 0.85, -r * 0.2, r * 0.75), (0, 0, r * 0.7)]
    foliage(s, spots, 14, "#0e2646", "#27748a")


@picture((-130, -190, 130, 20), variants=2)
def reeds(s):
    stems = [walk(u * 26, 8, UP + u * 0.2, rnd(90, 150), u * 0.3) for u in steps(-1, 1, 3 + s.variant)]
    d = "".join(ribbon(stem, 3, 1.5) + sliver(stem[-5:], 10) for stem in stems)
    s.sheet(d + grass([(-50, 6), (50, 6)], 90, 6), PLANT, PLANT_RIM, edge=(1, -1))


@picture((-150, -190, 150, 50), variants=2)
def moonbells(s):
    stems = [
        walk(u * 14, 6, UP + u * 0.25, rnd(80, 130), coil=2.6 if u > 0 else -2.6) for u in steps(-1, 1, 1 + s.variant)
    ]
    leaves = "".join(leaf(0, 6, UP + u, rnd(40, 58), 0.2) for u in steps(-1.1, 1.1, 5))
    s.sheet("".join(ribbon(stem, 3.5, 1.5) for stem in stems) + leaves, PLANT, PLANT_RIM, edge=(1, -1))
    bell = [(0, -2), (5, 0), (7, 9), (12, 17), (5, 15), (0, 19)]
    for x, y in (stem[-1] for stem in stems):
        glow(s, x, y + 10, 50, FIREFLY, 0.5)
        s.fill(lathe(x, y, bell), s.down(y, y + 18, "#7fe0c0", "#f0fff0"))


@picture((-150, -180, 150, 120), variants=3)
def mushrooms(s):
    mushrooms(s, 0, 0, 18 + 9 * s.variant, (TOADSTOOL, "#a4b8ff", TOADSTOOL)[s.variant - 1])


@picture((-170, -150, 170, 60), variants=3)
def boulder(s):
    r = 14 + 20 * s.variant
    boulder_heap(s, r, STONE._replace(lip="#4f84a8"))
    moss(s, [(-r * 0.2, -r * 1.02, r * 0.45)])


@picture((-90, -36, 90, 380), variants=3)
def vine(s):
    length = 40 + 95 * s.variant
    d = vine(0, 0, length, 15) + vine(-16, 0, length * 0.5) + vine(17, 0, length * 0.7) + clump(0, 2, 24, 12)
    s.sheet(d, mix(CREEPER, PLANT, 0.6), PLANT_RIM, edge=(1, -1))


@picture((-90, -10, 90, 290), variants=2)
def glow_worms(s):
    """Beaded threads for the roofs of caves."""
    for x in scatter(-50, 50, 20):
        length = rnd(60, 120 * s.variant)
        s.line([(x, 0), (x, length)], TOADSTOOL, 1, 0.4)
        s.fill("".join(disc(x, y, 1.6) for y in scatter(14, length, 20)), TOADSTOOL, 0.8)
        motes(s, 1, x, length, x, length, TOADSTOOL, 3.6)


@picture((-150, -190, 150, 90), variants=2)
def crystals(s):
    crystals(s, 0, 4, 36 + 16 * s.variant, TOADSTOOL, "#24508c", rnd(-0.2, 0.2), 0.4)


@picture((-150, -20, 150, 170), variants=2)
def stalactites(s):
    d = "".join(stalactite(x, -14, rnd(0.6, 1) * (170 - 1.5 * abs(x)), rnd(36, 54)) for x in scatter(-70, 80, 32))
    s.sheet(d, s.down(0, 140, STONE.deep, STONE.face), "#3f6c94", edge=(1.5, 0))


@picture((-30, -220, 560, 260), density=64)
def bough(s):
    """Grows to the right from a cliff or a trunk."""
    tips, line = [], spline([(-20, 10), (110, -10), (230, 0), (350, -40)])
    d = limb(line, 38, 10, 80, 1, tips, 4) + "".join(vine(*line[i], rnd(80, 190)) for i in (7, 12, 19))
    timber_sheet(s, d, 200)
    crown(s, tips, 42, 60)


@picture((-120, 0, 420, 760), density=24, variants=2)
def moonbeam(s):
    with s.faded(s.down(0, 760, (WHITE, 0), *[WHITE] * 4)):
        shaft(s, 0, 0, 110 * s.variant, 760, 60, 130 + 50 * s.variant, MOONLIGHT, 0.4)


@picture((-420, -110, 420, 110), density=20)
def mist(s):
    wisps = [walk(rnd(-360, -60), y, 0, rnd(300, 420), wobble=0.08) for y in steps(-36, 36, 5)]
    s.fill("".join(sliver(wisp, rnd(24, 44)) for wisp in wisps), "#8fdcd6", 0.4, blur=14)
