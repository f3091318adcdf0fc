"""Wet rock, crystal-bearing rock, the back wall of a tunnel, and their trims and platforms."""

from paint import *

from ._storm import AMETHYST, GEMS, GEODE, HOLLOW, LICHEN, ROCK

TONES = {"rock": ROCK, "geode": GEODE}


@picture(FILL_VIEW, tile="xy", density=64, variants=list(TONES))
def fill(s):
    stone_fill(s, tiled_cells(s, *((10, 8) if s.variant == "rock" else (8, 10))), TONES[s.variant], "rock")
    if s.variant == "geode":
        chips = "".join(star(rnd(0, s.width), rnd(0, s.height), rnd(3, 10), 2, 0.45, rnd(0, pi)) for _ in range(46))
        s.fill(chips, AMETHYST, 0.6)


@picture(FILL_VIEW, tile="xy", density=48)
def fill_hollow(s):
    stone_fill(s, tiled_cells(s, 7, 4), HOLLOW, "rock")


@picture(STRIP_VIEW, tile="x", variants=list(TONES))
def top(s):
    tone = TONES[s.variant]
    top_strip(s, tone, "rock")
    drips = "".join(stalactite(x, 10, rnd(12, 30), rnd(9, 16)) for x in scatter(s.left, s.right, 44))
    s.fill(drips, mix(tone.lip, tone.face, 0.5))


@picture(CAP_VIEW, variants=list(TONES))
def cap(s):
    corner_cap(s, TONES[s.variant], "rock")


@picture(STRIP_VIEW, tile="x", variants=list(TONES))
def wall(s):
    wall_strip(s, TONES[s.variant], "rock")


@picture(STRIP_VIEW, tile="x", variants=list(TONES))
def under(s):
    """Whoever flies must see where the roof is, so it has a rim of reflected light."""
    tone = TONES[s.variant]
    wall_strip(s, tone, "rock")
    fangs = "".join(stalactite(x, 8, -12 - 24 * rnd(0.2, 1) ** 2, rnd(20, 36)) for x in scatter(s.left, s.right, 30))
    s.sheet(fangs, s.down(-28, 8, mix(tone.face, tone.lip, 0.4), tone.face), tone.lip, edge=(1, -1.5))


@picture(STRIP_VIEW, tile="x")
def edge_hollow(s):
    under_strip(s, HOLLOW, 22)


@picture((-80, -100, 80, 60), variants=list(GEMS))
def shard(s):
    crystals(s, 0, 4, 34, *GEMS[s.variant], 0.15, 0.35)


@picture((-50, -10, 50, 140), variants=2)
def lichen(s):
    s.fill(vine(0, 12, 20 + 36 * s.variant, 9) + vine(12, 12, 30, 8), LICHEN)


@picture((-260, -40, 260, 170), variants=(3, 4, 6))
def platform(s):
    island(s, 0, 0, s.variant, ROCK, "rock")
    crystals(s, s.variant * 13, 40, 30, *GEMS["cyan"], 2.6, 0.3)
