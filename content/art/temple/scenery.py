"""Columns, plants and furnishings that stand just behind the path, and what hangs above it."""

from paint import *

from ._colours import COLUMN_LIT, COLUMN_SHADE, CREAM, DAYLIGHT, INLAY, LEAF, OCHRE, SANDSTONE, TURQUOISE
from ._ornament import frieze, leaf_sheet, sandstone_sheet


@picture((-120, -1320, 120, 40), variants=(6, 10, 20), density=72, dark=TEMPLE.dark)
def column(s):
    """Named by its height in units."""
    carved_column(s, 0, 0, s.variant * UNIT, 56 if s.variant < 10 else 72, COLUMN_LIT, COLUMN_SHADE, band=INLAY)


@picture((-110, -300, 110, 40), variants=2, dark=TEMPLE.dark)
def broken_column(s):
    carved_column(s, 0, 0, 115 * s.variant, 66, COLUMN_LIT, COLUMN_SHADE, broken=True)
    leaf_sheet(s, sprig([(30 * sin(i * 0.45), -i * 8) for i in range(13 * s.variant)], 14) + clump(-30, -4, 34, 12))


@picture((-400, -150, 400, 10), density=72, dark=TEMPLE.dark)
def beam(s):
    """Lies on columns: its origin is the middle of its underside."""
    d = lathe(0, 0, [(384, 0), (384, -84), (392, -90), (392, -104), (398, -110), (398, -122)])
    s.sheet(d, s.down(-122, 0, "#20140c", "#4a3520"), "#8a6c40", edge=(0, 2.5))
    frieze(s, -384, 384, 0)
    s.fill("".join(box(x, -100, 10, 9) for x in range(-380, 380, 20)), "#5c4428")


@picture((-190, -180, 190, 30), variants=3)
def fern(s):
    leaf_sheet(s, fern(0, 6, 34 + 28 * s.variant))


@picture((-170, -290, 170, 14), variants=2)
def planter(s):
    if s.variant == 1:
        leaf_sheet(s, palm(0, -60, 150, 0.1) + fern(0, -64, 56))
    else:
        stems = [walk(u * 12, -60, UP + u * 0.4, rnd(70, 120), u * 0.2) for u in steps(-1, 1, 4)]
        leaf_sheet(s, "".join(ribbon(stem, 3) for stem in stems) + agave(0, -62, 60))
        petals = "".join(leaf(*stem[-1], UP + a, 26, 0.3) for stem in stems for a in steps(-0.9, 0.9, 4))
        s.sheet(petals, s.down(-200, -130, CREAM, "#e8c8a8"), LEAF, edge=(0, 1.5))
    sandstone_sheet(s, lathe(0, 0, [(26, 6), (24, -6), (12, -16), (34, -34), (42, -58), (48, -60), (48, -68)]), -50, 50)
    s.fill("".join(star(x, -47, 7, 2, 0.7) for x in steps(-28, 28, 4)), INLAY)


@picture((-90, -110, 100, 14), variants=2)
def urns(s):
    for x, k in (((-14, 1.2), (36, 0.75)), ((0, 1.4), (-46, 0.8), (44, 0.6)))[s.variant - 1]:
        s.sheet(urn(x, 2, k), s.along(x - 24 * k, 0, x + 24 * k, 0, "#3c5c4c", "#1a2822"), "#8fb48c", edge=(-1.5, -1.5))
        s.fill("".join(star(x + u * k, -35 * k, 6 * k, 2, 0.6) for u in steps(-15, 15, 3)), OCHRE, 0.8)


@picture((-120, -90, 120, 40), variants=2)
def rubble(s):
    r = 14 + 15 * s.variant
    for x, k in ((0, 1), (r * 1.05, 0.55), (-r, 0.36)):
        boulder(s, x, -r * k * 0.42, r * k, SANDSTONE)


@picture((-150, -190, 150, 90))
def crystals(s):
    crystals(s, 0, 4, 62, TURQUOISE, "#1c6064", 0.1, 0.4)


@picture((-90, -40, 90, 380), variants=3)
def vine(s):
    length = 30 + 95 * s.variant
    leaf_sheet(s, vine(0, 0, length, 14) + vine(-18, 0, length * 0.5) + vine(19, 0, length * 0.7) + clump(0, 2, 32, 12))


@picture((-80, -20, 80, 380), variants=2)
def banner(s):
    length, cloth = ((330, ("#2c8880", "#17504e")), (240, ("#e4d4a4", "#a08c60")))[s.variant - 1]
    d = lathe(0, 0, [(46, 0), (44, length / 2), (47, length - 40), (0, length)])
    s.sheet(d, s.along(-46, 0, 46, 0, *cloth, *cloth), OCHRE, edge=(0, 3))
    emblem = sunburst(0, 84, 16, 36, 16) + disc(0, 84, 13) + box(-45, 20, 90, 3) + box(-45, 27, 90, 1.5)
    emblem += "".join(star(0, y, 10, 4, 0.4) for y in range(150, length - 30, 36))
    s.fill(emblem, CREAM if s.variant == 1 else "#1f7c78", 0.85)
    sandstone_sheet(
        s, box(-58, -5, 116, 10) + disc(-60, 0, 8) + disc(60, 0, 8) + star(0, length + 14, 15, 2, 0.4), -80, 120
    )


@picture((-130, -24, 130, 400), variants=2)
def lamp(s):
    y = 60 + 100 * s.variant
    glow(s, 0, y - 8, 125, TURQUOISE, 0.5)
    s.fill(chain(0, 4, y - 76, 0.8), COLUMN_SHADE)
    s.line(trace([(-36, y), (0, y - 78), (36, y)]), COLUMN_SHADE, 2.5)
    s.fill(disc(0, y - 8, 20), s.around(0, y - 12, 24, WHITE, "#b4fff0", TURQUOISE))
    sandstone_sheet(s, lathe(0, y, [(42, -2), (36, 12), (16, 24), (5, 28), (8, 35), (0, 48)]), -50, 50)


@picture((-130, 0, 480, 860), density=24, variants=2)
def sunbeam(s):
    with s.faded(s.down(0, 860, (WHITE, 0), *[WHITE] * 7)):
        shaft(s, 0, 0, 240, 860, 54 * s.variant, 140 * s.variant, DAYLIGHT, 0.5)
    motes(s, 8 * s.variant, 20, 200, 220, 640, CREAM, 2)
