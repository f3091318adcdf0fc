"""Dripstone, crystals and the little that grows underground."""

from paint import *

from ._storm import CYAN, GEMS, GLIMMER, LICHEN, RIM, ROCK, dripstone, pillar, prism, rubble


def fangs(length):
    """A group of points, longest in the middle; a negative length stands up."""
    reach, root = 30 + abs(length) * 0.24, -22 if length > 0 else 22
    return "".join(
        stalactite(u * reach, root, length * (1 - 0.7 * abs(u)) * rnd(0.75, 1.05), 40 + abs(length) * 0.2)
        for u in steps(-1, 1, 4)
    )


@picture((-240, -440, 240, 40), variants=3, density=64)
def stalagmites(s):
    dripstone(s, fangs(-130 * s.variant), (-150, -130 * s.variant, 150, 20))


@picture((-240, -40, 240, 440), variants=3, density=64)
def stalactites(s):
    dripstone(s, fangs(130 * s.variant), (-150, -20, 150, 130 * s.variant))


@picture((-260, -960, 260, 50), variants=(8, 11, 14), density=56)
def pillar(s):
    """Joins a floor to a roof that many units above it."""
    h = s.variant * UNIT
    d = pillar(0, -h - 36, 36, 26 + 3 * s.variant, 190)
    for u in (-1, 1):
        d += stalactite(u * 84, -h - 30, h * rnd(0.22, 0.4), 70) + stalactite(u * 96, 30, -h * rnd(0.15, 0.3), 70)
    dripstone(s, d, (-160, -h, 160, 30))


def cluster(s, light, shade):
    size = 34 + 40 * s.variant
    glow(s, 0, -size * 0.45, size * 1.5, light, 0.45)
    for u, k in ((-0.9, 0.45), (0.85, 0.55), (-0.42, 0.75), (0.4, 0.68), (0, 1), (-0.2, 0.36)):
        prism(s, u * size * 0.22, 8, size * k * rnd(0.92, 1.1), size * (0.12 + 0.14 * k), u * 0.85, light, shade)
    rubble(s, size * 0.42, size * 0.13)


@picture((-240, -310, 240, 170), variants=3, density=72)
def cyan_crystals(s):
    cluster(s, *GEMS["cyan"])


@picture((-240, -310, 240, 170), variants=3, density=72)
def violet_crystals(s):
    cluster(s, *GEMS["violet"])


@picture((-140, -30, 140, 200), variants=list(GEMS))
def roof_crystals(s):
    glow(s, 0, 60, 90, GEMS[s.variant][0], 0.5)
    for u, k in ((-0.8, 0.5), (0.7, 0.6), (-0.3, 0.8), (0.15, 1)):
        prism(s, -u * 20, -12, 120 * k, 26, pi + u * 0.7, *GEMS[s.variant])


@picture((-170, -150, 170, 60), variants=3)
def boulder(s):
    r = 14 + 20 * s.variant
    boulder_heap(s, r, ROCK)


@picture((-150, -180, 150, 120), variants=2)
def mushrooms(s):
    mushrooms(s, 0, 0, 16 + 12 * s.variant, (GLIMMER, "#c0a8ff")[s.variant - 1])


@picture((-150, -140, 150, 30), variants=2)
def fern(s):
    s.sheet(fern(0, 6, 26 + 28 * s.variant, 5), "#28386c", LICHEN, edge=(-1, -1.4))


@picture((-100, -10, 100, 290), variants=2)
def glow_worms(s):
    for x in scatter(-56, 56, 18):
        length = rnd(60, 120 * s.variant)
        s.line([(x, 0), (x, length)], GLIMMER, 1, 0.4)
        s.fill("".join(disc(x, y, 1.6) for y in scatter(14, length, 20)), GLIMMER, 0.8)
        motes(s, 1, x, length, x, length, CYAN, 3.4)


@picture((-420, 0, 120, 760), density=24, variants=2)
def storm_light(s):
    with s.faded(s.down(0, 760, (WHITE, 0), *[WHITE] * 4)):
        shaft(s, 0, 0, -110 * s.variant, 760, 60, 130 + 50 * s.variant, "#a8d8ff", 0.34)


@picture((-420, -110, 420, 110), density=20)
def mist(s):
    wisps = [walk(rnd(-360, -60), y, 0, rnd(300, 420), wobble=0.08) for y in steps(-36, 36, 5)]
    s.fill("".join(sliver(wisp, rnd(24, 44)) for wisp in wisps), RIM, 0.4, blur=14)


def front_rock(s, way):
    """Near-black points that grow downwards (1) or upwards (-1) from beyond the edge of the view."""
    line = [(x, -way * 130 * (x / 420) ** 4) for x in steps(-420, 420, 30)]
    d = below(line, -way * 134)
    for x in scatter(-340, 350, 50):
        length = rnd(0.35, 1) * (70 + 90 * s.variant) * (1.1 - abs(x) / 400)
        d += stalactite(x, height(line, x) - way * 30, way * (50 + length), rnd(56, 104))
    # The root melts into the rock behind it, for a flyer's camera may come to see it.
    with s.faded(s.down(-way * 134, -way * 30, (WHITE, 0), WHITE)):
        s.sheet(d, CAVERNS.foreground, "#2c3468", edge=(-1.5, 0))


@picture((-440, -140, 440, 320), variants=2, density=56)
def front_roof(s):
    front_rock(s, 1)


@picture((-440, -320, 440, 140), variants=2, density=56)
def front_floor(s):
    front_rock(s, -1)
    crystals(s, rnd(-160, 160), 16, 84, "#1d7fa6", "#0c1c3c", 0.25, 0.25)
