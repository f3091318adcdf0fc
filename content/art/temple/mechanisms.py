"""The temple's traps and engines."""

from paint import *

from ._colours import COLUMN_LIT, COLUMN_SHADE, INLAY, OCHRE, SANDSTONE
from ._ornament import sandstone_sheet, star_band


@picture((-150, -520, 150, 90), dark=TEMPLE.dark)
def crusher(s):
    """The origin is the tips of its spikes."""
    crusher(s, 0, 0, SANDSTONE, INLAY)


@picture((-50, -50, 50, 50))
def winding_wheel(s):
    s.sheet(gear(0, 0, 40), s.around(0, 0, 44, "#b89458", "#7c5c34", "#3c2818"), OCHRE, edge=(-1, -1))
    s.fill(disc(0, 0, 8), INLAY)


@picture((-110, -30, 110, 170), dark=TEMPLE.dark)
def fire_mask(s):
    """A scowling sun that hangs from the ceiling and spits straight down."""
    sandstone_sheet(s, lathe(0, -16, [(46, 0), (46, 22), (30, 30), (22, 56)]), -46, 46)
    y = 72
    s.sheet(sunburst(0, y, 44, 82, 18), s.around(0, y, 82, "#2c1c12", "#54381e", EMBER_LO), OCHRE, edge=(-1, -1))
    s.sheet(disc(0, y, 48), s.around(-16, y - 20, 84, "#b08c50", "#6c4c28", COLUMN_SHADE), "#f0dca8", 0.4, (-1.5, -1.5))
    s.fill("".join(disc(*polar(0, y, a, 42), 2.2) for a in steps(pi * 0.9, pi * 2.1, 12)), INLAY)
    for side in (-1, 1):
        glow(s, side * 18, y - 8, 22, EMBER, 0.8)
        s.fill(leaf(side * 7, y - 4, UP + side * 1.2, 25, 0.42), EMBER)
        s.fill(disc(side * 17, y - 8, 2.4, 4), COLUMN_SHADE)
        s.fill(ribbon([(side * 3, y - 10), (side * 33, y - 26)], 7, 2), COLUMN_SHADE)
    s.fill(poly([(0, y - 10), (7, y + 10), (-7, y + 10)]), COLUMN_SHADE, 0.55)
    s.sheet(disc(0, y + 34, 22, 19), COLUMN_LIT, "#f0dca8", edge=(-1, -1))
    s.fill(disc(0, y + 36, 16, 14), s.around(0, y + 40, 18, EMBER_HI, EMBER, "#200408"))


@picture((-130, -10, 130, 300))
def piston_well(s):
    """The slot in the floor that a piston stands in."""
    well = lathe(0, 0, [(112, 0), (112, 52), (52, 84), (52, 280)])
    s.line(well, OCHRE, 4, 0.6)
    s.fill(well, s.down(0, 280, "#0e262a", "#060c0e"))


@picture((-120, -20, 120, 300), dark=TEMPLE.dark)
def piston(s):
    """The origin is the middle of its top."""
    sandstone_sheet(s, lathe(0, 20, [(60, 0), (44, 20), (28, 30), (28, 270)]), -50, 50)
    s.fill("".join(ribbon([(-30, y + 10), (30, y - 4)], 7) for y in range(64, 290, 24)), INLAY, 0.85)
    head = lathe(0, 0, [(100, 0), (104, 6), (100, 12), (92, 14), (88, 40), (70, 44)])
    s.sheet(head, s.along(-100, 0, 100, 0, "#6c5030", "#4a2f1c", COLUMN_SHADE), OCHRE, edge=(-1, 0))
    s.fill(lathe(0, -1, [(100, 0), (104, 6), (100, 12)]), gilt(s, -2, 14))
    s.fill(star_band(-80, 80, 27, 32, 6), INLAY, 0.9)
