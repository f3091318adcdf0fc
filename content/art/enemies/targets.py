"""Things that are there to be shot at."""

from paint import *

WOOD, WOOD_RIM, KEYLINE = "#5a3a2c", "#c09468", "#241420"
STRAW, STRAW_SHADE = "#e8cf96", "#a88450"


def bullseye(s, x, y, r):
    for k, colour in ((1, KEYLINE), (0.92, GOLD), (0.68, GOLD_LO), (0.5, GOLD_HI), (0.26, GOLD_LO)):
        s.fill(disc(x, y, r * k), colour)


@picture((-80, -180, 80, 12), density=130)
def training_target(s):
    """A straw boss on a hinged post."""
    with s.piece("stand", (0, 0)):
        with s.piece("post", (0, -10)):
            s.sheet(ribbon([(0, -6), (0, -90)], 13, 10), WOOD, WOOD_RIM, edge=(-1.5, 0))
            with s.piece("boss", (0, -64)):
                wisps = "".join(leaf(*polar(0, -108, a, 40), a + rnd(-0.4, 0.4), 20, 0.2) for a in steps(0, tau, 30))
                s.fill(wisps, STRAW_SHADE)
                s.sheet(disc(0, -108, 48), s.down(-156, -60, STRAW, STRAW_SHADE), "#fff4d6")
                for a in steps(0, tau, 12)[1:]:
                    s.line([polar(0, -108, a, 36), polar(0, -108, a + 0.1, 47)], WOOD, 2)
                bullseye(s, 0, -108, 35)
        s.sheet(poly(soften(mirror([(0, -20), (12, -20), (20, -10), (42, -6), (44, 3), (0, 3)]))), WOOD, WOOD_RIM)
        s.fill(disc(0, -10, 3.5), WOOD_RIM)


@picture((-90, -125, 90, 125), density=110)
def barricade(s):
    """Lashed stakes, held together by one clasp that begs for an arrow."""
    for x, top, lean in ((-34, -98, -7), (34, -92, 9), (-12, -114, -2), (13, -106, 4)):
        stake = poly(
            [(x - 12, 118), (x - 11 + lean, top + 22), (x + lean, top), (x + 11 + lean, top + 24), (x + 12, 118)]
        )
        s.line(stake, KEYLINE, 3)
        s.sheet(stake, s.down(top, 118, "#8a6040", WOOD, "#34202a"), WOOD_RIM, edge=(-1.5, -1))
        for y in scatter(top + 30, 80, 44):
            s.line(walk(x + rnd(-5, 5), y, -UP, rnd(18, 34), wobble=0.1), KEYLINE, 1.3, 0.5)
    for a, b in (((-56, -52), (56, 50)), ((-56, 54), (56, -48))):
        timber(s, a, b, 15, "#6c4830", WOOD_RIM)
    for y in (-68, -62, 76, 82):
        s.line(sag(-48, y, 48, y + 3, 3), STRAW_SHADE, 4)
    glow(s, 0, 0, 70, GOLD, 0.4)
    bullseye(s, 0, 0, 26)
