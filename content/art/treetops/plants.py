"""Trees, undergrowth, stones and whatever hangs."""

from paint import *

from ._dawn import BLOSSOM, CREEPER, PLANT, PLANT_RIM, ROCK, SUNLIGHT, crown, furrows, moss, wood


@picture((-560, -1000, 560, 40), variants=3, density=64)
def tree(s):
    """The third is in flower."""
    h, w, lean = ((720, 74, 0.12), (580, 54, -0.2), (440, 36, 0.2))[s.variant - 1]
    d, trunk, tips = tree(0, 8, h, w, lean, 0)
    wood(s, d + "".join(vine(x, y, rnd(0.12, 0.3) * h) for x, y in tips[::4]), h)
    furrows(s, trunk, w, 40)
    crown(s, tips, h * 0.075, h * 0.11, flowering=s.variant == 3)


@picture((-300, -560, 460, 40), density=64)
def sea_pine(s):
    """Combed to the right by the wind."""
    trunk, tips = spline([(0, 24), (-10, -110), (50, -230), (130, -300), (170, -390)]), []
    d = ribbon(trunk, lambda t: 42 - 30 * t + 40 * (1 - t) ** 10)
    for i, a, length in ((13, -2.6, 120), (18, -0.15, 190), (24, -2.7, 110), (29, -0.2, 110), (32, -2, 30)):
        d += limb(walk(*trunk[i], a, length, wobble=0.25), 15, 5, 44, 1, tips)
    wood(s, d, 400)
    furrows(s, trunk, 36, 16)
    pads = "".join(clump(x, y - 6, rnd(46, 62), 12, 0.28) for x, y in tips)
    s.sheet(pads, "#38302c", "#8c8840", edge=(2, -5))


@picture((-260, -1000, 260, 1000), density=48)
def great_trunk(s):
    """Carries boughs that can be walked on. It fades into haze at both ends; its origin is its middle."""
    trunk = spline([(0, 1000), (18, 500), (-14, 0), (16, -500), (0, -1000)], 12)
    with s.faded(s.down(-1000, 1000, (WHITE, 0), *[WHITE] * 9, (WHITE, 0))):
        s.sheet(
            ribbon(trunk, 250, 190), s.along(-120, 0, 120, 0, "#2c152e", "#3e2038", "#643a4c"), "#f0a382", edge=(3, 0)
        )
        furrows(s, trunk, 240, 170)
        ivy = [(x + 96 * sin(i * 0.13), y) for i, (x, y) in enumerate(roughen(trunk[4:40], 1, 12))]
        s.sheet(sprig(ivy, 22, 4), CREEPER, PLANT_RIM, edge=(1, -1))


@picture((-330, -230, 330, 200), variants=2, density=64)
def leaves(s):
    """A mass of foliage, about its middle, for the ends of boughs and the tops of trunks."""
    crown(s, [(x, rnd(-50, 50) * (1 - abs(x) / 260)) for x in scatter(-190, 200, 42)], 70, 104, s.variant == 2)


@picture((-50, -260, 760, 300), density=64)
def bough(s):
    """Grows to the right from a cliff or a trunk; things can hang from it."""
    tips, line = [], spline([(-20, 30), (120, -20), (320, -10), (520, -40)])
    d = ribbon(line, 52, 10) + curl(*line[-1], -0.3, 90, 10, -8)
    d += "".join(limb(walk(*line[i], -1.05, 70, 0.2, 0.2), 22 - i * 0.5, 7, 46, 1, tips) for i in (6, 13, 20))
    wood(s, d + "".join(vine(*line[i], rnd(80, 200), 14) for i in (5, 9, 18)), 200)
    furrows(s, line, 44, 18)
    crown(s, tips, 44, 64)


@picture((-190, -180, 190, 30), variants=2)
def fern(s):
    s.sheet(fern(0, 6, 50 + 34 * s.variant), PLANT, PLANT_RIM, edge=(0.8, -1.4))


@picture((-200, -150, 200, 60), variants=3)
def bush(s):
    r = 36 + 12 * s.variant
    crown(s, [(-r * 0.8, -r * 0.2), (0, -r * 0.6), (r * 0.85, -r * 0.2), (0, 0)], r * 0.7, r, s.variant == 2)


@picture((-170, -220, 170, 40), variants=2)
def dawn_lilies(s):
    stems = [walk(u * 14, 6, UP + u * 0.3, rnd(80, 140), u * 0.4) for u in steps(-1, 1, 1 + s.variant)]
    s.sheet("".join(ribbon(stem, 4, 2) for stem in stems) + agave(0, 6, 60), PLANT, PLANT_RIM, edge=(1, -1))
    for stem in stems:
        x, y = stem[-1]
        glow(s, x, y - 10, 56, BLOSSOM, 0.5)
        petals = "".join(leaf(x, y, heading(stem, 14) + u, 28, 0.36) for u in steps(-1, 1, 4))
        s.fill(petals, s.around(x, y, 28, "#c85890", BLOSSOM, "#fff4ec"))


@picture((-170, -150, 170, 60), variants=3)
def boulder(s):
    r = 14 + 20 * s.variant
    boulder_heap(s, r, ROCK)
    moss(s, [(-r * 0.2, -r * 1.02, r * 0.45)])


@picture((-90, -36, 90, 380), variants=3)
def vine(s):
    length = 40 + 95 * s.variant
    d = vine(0, 0, length, 15) + vine(-16, 0, length * 0.5) + vine(17, 0, length * 0.7) + clump(0, 2, 24, 12)
    s.sheet(d, PLANT, PLANT_RIM, edge=(1, -1))


@picture((-120, -40, 120, 280), variants=2)
def wisteria(s):
    for x in scatter(-56, 60, 30):
        stem = walk(x, 0, DOWN, rnd(70, 90 + 70 * s.variant), wobble=0.06, n=26)
        petals = "".join(
            leaf(*p, DOWN + side * rnd(0.4, 1.1), 19 - i * 0.45, 0.5) for i, p in enumerate(stem) for side in (-1, 1)
        )
        s.sheet(petals, s.down(0, stem[-1][1], "#6c3c84", "#b878bc", BLOSSOM), "#f4c4d8", edge=(1, -1))
    moss(s, [(x, 0, 34) for x in (-46, 0, 46)])


@picture((-420, 0, 120, 760), density=24, variants=2)
def sunbeam(s):
    with s.faded(s.down(0, 760, (WHITE, 0), *[WHITE] * 4)):
        shaft(s, 0, 0, -110 * s.variant, 760, 60, 130 + 50 * s.variant, SUNLIGHT, 0.4)


@picture((-400, -130, 400, 100), density=48, variants=2)
def cloud(s):
    s.sheet(cloud(0, 0, 300 + 80 * s.variant, 110), s.down(-90, 60, "#ffdcb8", "#dc98a0"), "#fff0d8", edge=(1, -2))
