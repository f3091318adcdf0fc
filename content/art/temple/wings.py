"""What sets the three wings apart: the crypt's murals, the garden's flowers and the gallery's bells."""

from paint import *

from ._colours import COLUMN_SHADE, CREAM, INLAY, LEAF, TURQUOISE
from ._ornament import leaf_sheet

PETAL, PETAL_SHADE = "#ffdce4", "#e890b0"


def _sun_and_moon():
    return sunburst(-44, 0, 34, 66, 16) + ring(-44, 0, 30, 5) + moon_phase(40, 0, 56, -0.7) + star(50, -4, 14)


def _serpent():
    body = spline([(-100, 30), (-62, 56), (-30, 10), (8, 52), (44, 30), (22, -22), (52, -46)])
    jaws = leaf(44, -44, -0.6, 52, 0.22) + leaf(44, -40, 0.25, 46, 0.2)
    return ribbon(body, 3, 20) + jaws + star(104, -52, 13) + star(-56, -44, 16) + star(-14, -70, 10)


def _three_lights():
    return "".join(flame(x, y, 44) + lathe(x, y + 6, [(26, 0), (16, 16), (4, 20), (10, 34)])
                   for x, y in ((-64, 22), (0, -4), (64, 22)))


@picture((-230, -230, 230, 230), variants=3, density=64)
def mural(s):
    """A roundel of glowing inlay; the origin is its middle."""
    glow(s, 0, 0, 228, TURQUOISE, 0.3)
    s.sheet(voussoirs(0, 0, 142, 24, 22, 0, tau), "#245450", "#4c9088", edge=(0, -1.5))
    s.fill(disc(0, 0, 140), s.around(0, 0, 140, "#17484c", "#0c282c"))
    studs = [star(*polar(0, 0, a, 154), 7, 4, 0.45, a) for a in steps(pi / 22, tau + pi / 22, 22)]
    s.fill("".join(studs), TURQUOISE, 0.7)
    design = (_sun_and_moon, _serpent, _three_lights)[s.variant - 1]()
    s.fill(design, TURQUOISE, 0.7, blur=7)
    s.fill(design + ring(0, 0, 131, 2), "#7fe0d0", 0.8)


@picture((-90, -30, 90, 300), variants=3)
def blossom(s):
    """Trusses of flowers that hang from the origin."""
    leaf_sheet(s, vine(-30, 0, 90) + vine(34, 0, 120) + clump(0, 6, 44, 13))
    for x in (-40, 38, 0):
        length = rnd(70, 110) + (0 if x else 50 * s.variant)
        for paint in (PETAL_SHADE, s.down(0, length, PETAL, CREAM)):
            spots = [(x + rnd(-15, 15) * (1.1 - t), 16 + t * length, t) for t in steps(0, 1, int(length / 5))]
            s.fill("".join(leaf(u, v, DOWN + rnd(-0.8, 0.8), 17 - 7 * t, 0.4) for u, v, t in spots), paint)


@picture((-90, -130, 90, 14), variants=3)
def lilies(s):
    stems = [walk(u * 16, 8, UP + u * 0.45, rnd(50, 95), u * 0.25) for u in steps(-1, 1, 1 + s.variant)]
    leaf_sheet(s, "".join(ribbon(stem, 3) for stem in stems) + agave(0, 8, 48))
    petals = "".join(leaf(*stem[-1], UP + a, 20, 0.3) for stem in stems for a in steps(-0.9, 0.9, 4))
    s.sheet(petals, s.down(-110, -40, CREAM, PETAL, PETAL_SHADE), LEAF, edge=(0, 1.5))


@picture((-50, -10, 50, 330), variants=3)
def chime(s):
    """A bell on a chain from the origin."""
    y = 20 + 62 * s.variant
    s.fill(chain(0, 0, y + 4, 0.8) + disc(0, y + 74, 8), COLUMN_SHADE)
    bell = lathe(0, y, spline([(0, 0), (16, 4), (23, 20), (26, 46), (38, 64)]) + [(38, 70), (0, 72)])
    s.sheet(bell, s.along(-38, 0, 38, 0, "#54381e", "#b89458", "#6c4c28", "#20140c"), "#f0dca8", edge=(-1, -1))
    s.fill("".join(star(x, y + 58, 4.5, 2, 0.7) for x in steps(-24, 24, 6)) + star(0, y + 30, 9, 4, 0.4), INLAY)
    s.fill(leaf(0, y + 82, DOWN, 38, 0.16), INLAY)
