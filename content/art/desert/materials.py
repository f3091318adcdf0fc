"""The desert's grounds, the back wall of its chambers, and its floating rocks."""

from paint import *

from ._colours import CHAMBER, MASONRY, SAND


@picture(FILL_VIEW, tile="xy", density=64)
def fill_masonry(s):
    stone_fill(s, tiled_blocks(s, 7, 15), SAND, "slab")


@picture(FILL_VIEW, tile="xy", density=64)
def fill_rock(s):
    stone_fill(s, tiled_cells(s, 7, 10), SAND, "rock")


@picture(FILL_VIEW, tile="xy", density=48)
def fill_chamber(s):
    stone_fill(s, tiled_blocks(s, 5, 10), CHAMBER, "slab")


@picture((0, -32, 1152, 96), tile="x")
def top_sand(s):
    for depth, colour in ((46, "#4c2040"), (27, "#7c3c4c")):
        s.fill(below(ridge(s, depth, depth * 0.5, 150, 2), 0), colour)
    lit_edge(s, [(s.left, 0), (s.right, 0)], SAND, "sand")


@picture(STRIP_VIEW, tile="x")
def top_masonry(s):
    top_strip(s, MASONRY, "slab")


@picture(CAP_VIEW)
def cap_sand(s):
    corner_cap(s, SAND, "sand")


@picture(CAP_VIEW)
def cap_masonry(s):
    corner_cap(s, MASONRY, "slab")


@picture(STRIP_VIEW, tile="x")
def wall_masonry(s):
    wall_strip(s, SAND, "slab")


@picture(STRIP_VIEW, tile="x")
def wall_rock(s):
    wall_strip(s, SAND, "rock")


@picture(STRIP_VIEW, tile="x")
def under_rock(s):
    under_strip(s, SAND)


@picture(STRIP_VIEW, tile="x")
def edge_chamber(s):
    wall_strip(s, CHAMBER, "slab")


@picture((-260, -40, 260, 170), variants=(3, 4, 6), dark=DESERT.dark)
def platform(s):
    island(s, 0, 0, s.variant, SAND, "sand")
