"""Turf, sea cliff and great bough, the back wall of a hollow, and their trims and platforms."""

from paint import *

from ._dawn import BLOSSOM, BOUGH, CREEPER, GRASS, HOLLOW, PLANT, PLANT_RIM, ROCK

SURFACES = {"grass": (GRASS, "turf"), "rock": (ROCK, "rock"), "bough": (BOUGH, "turf")}


@picture(FILL_VIEW, tile="xy", density=64)
def fill_grass(s):
    stone_fill(s, tiled_cells(s, 6, 16), GRASS, "turf")


@picture(FILL_VIEW, tile="xy", density=64)
def fill_rock(s):
    stone_fill(s, tiled_cells(s, 5, 12), ROCK, "rock")


@picture(FILL_VIEW, tile="xy", density=48)
def fill_hollow(s):
    stone_fill(s, tiled_cells(s, 4, 10), HOLLOW, "rock")


@picture(FILL_VIEW, tile="xy", density=64)
def fill_bough(s):
    s.fill(s.frame, BOUGH.face)
    for colour, width, opacity in ((BOUGH.deep, 10, 0.6), ("#b87068", 3.5, 0.35)):
        grain = [walk(rnd(0, s.width), y, 0, rnd(140, 360), wobble=0.1) for y in scatter(0, s.height, 4)]
        s.fill("".join(sliver(line, width * rnd(0.4, 1)) for line in grain), colour, opacity)
    for y in scatter(40, s.height, 150):
        x = rnd(0, s.width)
        s.fill(sliver(walk(x - 60, y, 0, 120), 32), BOUGH.deep)
        s.line(disc(x, y, 24, 10) + disc(x, y, 11, 4), "#7c4850", 2.5)


@picture(STRIP_VIEW, tile="x", variants=list(SURFACES))
def top(s):
    tone, style = SURFACES[s.variant]
    top_strip(s, tone, style)
    if s.variant == "rock":
        cracks = [bolt(x, 2, x + rnd(-9, 9), 22, 4, 2) for x in scatter(s.left, s.right, 60)]
        s.fill("".join(ribbon(crack, 1, 3) for crack in cracks), tone.face)


@picture(CAP_VIEW, variants=list(SURFACES))
def cap(s):
    corner_cap(s, *SURFACES[s.variant])


@picture(STRIP_VIEW, tile="x", variants=("grass", "rock"))
def wall(s):
    wall_strip(s, *SURFACES[s.variant], moss=CREEPER)


@picture(STRIP_VIEW, tile="x")
def bark_edge(s):
    scales = [walk(x, rnd(-1, 14), 0, rnd(70, 150), wobble=0.05) for x in scatter(0, s.width, 22)]
    s.fill(box(0, 0, s.width, 50), s.down(0, 50, BOUGH.deep, (BOUGH.deep, 0)))
    s.sheet(box(0, -1, s.width, 8) + "".join(sliver(scale, rnd(8, 14)) for scale in scales), "#38192e", "#b87468")


@picture(STRIP_VIEW, tile="x", variants=("grass", "rock", "hollow"))
def under(s):
    under_strip(s, {"grass": GRASS, "rock": ROCK, "hollow": HOLLOW}[s.variant], 16)


@picture((-60, -70, 60, 10), variants=2)
def tuft(s):
    s.sheet(grass([(-26, 0), (26, 0)], 40 + 8 * s.variant, 2.5), CREEPER, GRASS.lip, edge=(1, -1))


@picture((-70, -90, 70, 10), variants=2)
def thrift(s):
    """Sea pinks."""
    stems = [walk(u * 12, 4, UP + u * 0.4, rnd(30, 56), u * 0.3) for u in steps(-1, 1, 2 + s.variant)]
    s.sheet("".join(ribbon(stem, 2.4, 1.4) for stem in stems) + agave(0, 4, 26), PLANT, PLANT_RIM, edge=(1, -1))
    s.sheet("".join(star(*stem[-1], 7, 7, 0.65) for stem in stems), "#d8709c", BLOSSOM, edge=(1, -1.5))


@picture((-50, -10, 50, 160), variants=2)
def ivy(s):
    s.fill(vine(0, 12, 20 + 46 * s.variant, 12), mix(GRASS.face, GRASS.lip, 0.45))


@picture((-260, -40, 260, 170), variants=(3, 4, 6))
def platform(s):
    island(s, 0, 0, s.variant, GRASS, "turf")
