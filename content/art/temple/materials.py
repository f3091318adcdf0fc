"""The temple's grounds, the back wall of its crypts, and its floating slabs."""

from paint import *

from ._colours import CRYPT, JADE, SANDSTONE, TURQUOISE
from ._ornament import frieze, star_band

STONES = {"sandstone": SANDSTONE, "jade": JADE}


@picture(FILL_VIEW, tile="xy", density=64, variants=list(STONES))
def fill(s):
    stone_fill(s, tiled_blocks(s, 6, 13), STONES[s.variant], "slab")


@picture(FILL_VIEW, tile="xy", density=48)
def fill_crypt(s):
    stone_fill(s, tiled_blocks(s, 5, 10), CRYPT, "slab")


@picture((0, -32, 576, 96), tile="x")
def top_sandstone(s):
    s.fill(box(0, 8, s.width, 66), s.down(8, 40, "#2c1c12", "#1c130c"))
    s.fill(star_band(0, s.width, 54, 48, 12), TURQUOISE, 0.34)
    lit_edge(s, [(0, 0), (s.width, 0)], SANDSTONE, "slab")


@picture(STRIP_VIEW, tile="x")
def top_jade(s):
    top_strip(s, JADE, "slab")


@picture(CAP_VIEW, variants=list(STONES))
def cap(s):
    corner_cap(s, STONES[s.variant], "slab")


@picture(STRIP_VIEW, tile="x", variants=list(STONES))
def wall(s):
    wall_strip(s, STONES[s.variant], "slab")


@picture((0, -8, 576, 96), tile="x")
def under_sandstone(s):
    """A ceiling shows its strip upside down, so the frieze is painted that way round."""
    with s.group('transform="scale(1 -1)"'):
        s.sheet(box(0, -84, s.width, 84), s.down(-84, 0, ("#20140c", 0), "#34241a", "#4a3520"))
        s.fill(box(0, -1, s.width, 2.5), "#8a6c40")
        frieze(s, 0, s.width, 0)


@picture(STRIP_VIEW, tile="x")
def edge_crypt(s):
    wall_strip(s, CRYPT, "slab")


@picture((-260, -40, 260, 170), variants=(3, 4, 6), dark=TEMPLE.dark)
def platform(s):
    slab(s, 0, 0, s.variant, SANDSTONE, TURQUOISE)
