"""The forest's four grounds, the back wall of its caves, and the trims strewn along them."""

from paint import *

from ._colours import CAVE, CREEPER, EARTH, GRASS, PLANT, PLANT_RIM, STONE, WOOD

SURFACES = {"grass": (GRASS, "turf"), "stone": (STONE, "rock"), "earth": (EARTH, "sand"), "wood": (WOOD, "sand")}


@picture(FILL_VIEW, tile="xy", density=64)
def fill_grass(s):
    stone_fill(s, tiled_cells(s, 9, 14), GRASS, "turf")


@picture(FILL_VIEW, tile="xy", density=64)
def fill_stone(s):
    stone_fill(s, tiled_cells(s, 9, 8), STONE, "rock")


@picture(FILL_VIEW, tile="xy", density=48)
def fill_cave(s):
    stone_fill(s, tiled_cells(s, 6, 6), CAVE, "rock")


@picture(FILL_VIEW, tile="xy", density=64)
def fill_earth(s):
    s.fill(s.frame, mix(EARTH.face, EARTH.deep, 0.3))
    for colour in (EARTH.deep, mix(EARTH.face, EARTH.lip, 0.1)):
        beds = [walk(rnd(0, s.width), y, 0, rnd(140, 380), wobble=0.12) for y in scatter(0, s.height, 16)]
        s.fill("".join(sliver(bed, rnd(5, 18)) for bed in beds), colour, 0.4)
    pebbles = "".join(rock(rnd(0, s.width), rnd(0, s.height), 3 + 15 * rnd(0, 1) ** 3) for _ in range(110))
    s.sheet(pebbles, EARTH.face, mix(EARTH.face, EARTH.lip, 0.35), edge=(0, -1.5))


@picture(FILL_VIEW, tile="xy", density=64)
def fill_wood(s):
    s.fill(s.frame, WOOD.face)
    for colour, width, opacity in ((WOOD.deep, 8, 0.6), (WOOD.lip, 3, 0.2)):
        furrows = [walk(rnd(0, s.width), y, 0, rnd(120, 340), wobble=0.07) for y in scatter(0, s.height, 4)]
        s.fill("".join(sliver(furrow, width * rnd(0.4, 1)) for furrow in furrows), colour, opacity)
    for y in scatter(40, s.height, 130):
        x = rnd(0, s.width)
        s.fill(disc(x, y, 27, 14), WOOD.deep)
        s.line(disc(x, y, 21, 10) + disc(x, y, 10, 4), mix(WOOD.face, WOOD.lip, 0.2), 2.5)


@picture(STRIP_VIEW, tile="x", variants=list(SURFACES))
def top(s):
    tone, style = SURFACES[s.variant]
    top_strip(s, tone, style)
    places = list(scatter(s.left, s.right, 30))
    if s.variant == "wood":
        s.fill("".join(sliver(walk(x, rnd(5, 13), 0, rnd(30, 80), wobble=0.06), 2) for x in places), tone.face, 0.7)
    elif s.variant == "stone":
        s.fill("".join(ribbon(bolt(x, 2, x + rnd(-9, 9), 22, 4, 2), 1, 3) for x in places[::2]), tone.face)
    elif s.variant == "earth":
        pebbles = "".join(rock(x, rnd(8, 17), rnd(2.5, 6)) for x in places)
        s.sheet(pebbles, mix(tone.lip, tone.face, 0.6), tone.lip, edge=(0, -1.2))


@picture(CAP_VIEW, variants=list(SURFACES))
def cap(s):
    corner_cap(s, *SURFACES[s.variant])


@picture(STRIP_VIEW, tile="x", variants=("grass", "stone", "earth"))
def wall(s):
    tone, _ = SURFACES[s.variant]
    wall_strip(s, tone, "rock" if s.variant == "stone" else "turf", moss=mix(CREEPER, tone.face, 0.3))


@picture(STRIP_VIEW, tile="x")
def wall_wood(s):
    scales = "".join(
        sliver(walk(x, rnd(-1, 14), 0, rnd(70, 150), wobble=0.05), rnd(8, 14)) for x in scatter(0, s.width, 22)
    )
    s.sheet(box(0, -1, s.width, 8) + scales, mix(WOOD.face, WOOD.deep, 0.4), mix(WOOD.face, WOOD.lip, 0.45))


@picture(STRIP_VIEW, tile="x", variants=("grass", "stone", "earth"))
def under(s):
    under_strip(s, SURFACES[s.variant][0])


@picture(STRIP_VIEW, tile="x")
def edge_cave(s):
    under_strip(s, CAVE, 16)


@picture((-60, -70, 60, 10), variants=3)
def tuft(s):
    s.sheet(
        grass([(-26, 0), (26, 0)], 30 + 8 * s.variant, 2.5), mix(GRASS.lip, GRASS.face, 0.55), GRASS.lip, edge=(1, -1)
    )


@picture((-70, -80, 70, 10), variants=2)
def sprout(s):
    s.sheet(fern(0, 4, 44 + 8 * s.variant, 5), PLANT, PLANT_RIM, edge=(1, -1))


@picture((-50, -10, 50, 160), variants=3)
def ivy(s):
    """Trails down the face of the ground from under its lip."""
    s.fill(vine(0, 12, 20 + 34 * s.variant, 12), mix(GRASS.face, GRASS.lip, 0.45))


@picture((-110, -10, 110, 190), variants=3)
def root(s):
    d = limb(walk(0, 0, DOWN + rnd(-0.5, 0.5), rnd(70, 110), wobble=0.4), 7, 2, 34, 1, [])
    s.fill(d, s.down(0, 30, (GRASS.face, 0), mix(GRASS.face, GRASS.lip, 0.15)))


@picture((-260, -40, 260, 170), variants=(3, 4, 6))
def platform(s):
    island(s, 0, 0, s.variant, GRASS, "turf")
