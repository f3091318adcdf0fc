"""The old signal cannon of the sea cliff, and the jack that raises its lever."""

from paint import *

KEYLINE, TIMBER, LIT_TIMBER = "#2c1420", "#6c4038", "#b07a4c"
BRASS = (GOLD_HI, GOLD, GOLD_LO, "#7c4418")


def outlined(s, d, paint):
    s.line(d, KEYLINE, 5)
    s.fill(d, paint)


@picture((-60, -100, 60, 175), density=110)
def cannon(s):
    """The barrel, pointing down from its pivot."""
    brass = s.along(-44, 0, 44, 0, *BRASS[::-1], BRASS[1])
    outlined(s, disc(0, -76, 13), brass)
    profile = spline([(1, -66), (28, -58), (42, -30), (40, 20), (31, 90), (29, 128), (42, 156)], 5)
    outlined(s, lathe(0, 0, profile), brass)
    for y, half in ((-28, 45), (44, 40), (118, 33), (154, 46)):
        outlined(s, poly(soften([(-half, y - 6), (half, y - 6), (half, y + 6), (-half, y + 6)], 0.08)), brass)
    s.fill(star(0, 82, 19, 5, 0.45, 0), "#7c4418")
    s.line([(22, 56), (17, 106)], "#fffbe0", 4, 0.8)


@picture((-110, -135, 130, 10), density=110)
def carriage(s):
    cheek = [(-62, -22), (-38, -112), (-14, -124), (18, -124), (36, -84), (62, -80),
             (70, -46), (104, -38), (116, 2), (70, 2)]
    outlined(s, poly(cheek), s.down(-124, 0, LIT_TIMBER, TIMBER))
    s.line(trace([(-40, -84), (34, -84)]) + trace([(-50, -48), (68, -48)]), KEYLINE, 2, 0.5)
    for x, y, r in ((0, -102, 12), (50, -64, 4), (88, -22, 4)):
        outlined(s, disc(x, y, r), BRASS[1])


@picture((-56, -56, 56, 56), density=110)
def wheel(s):
    outlined(s, "".join(ribbon([(0, 0), polar(0, 0, a, 42)], 9, 6) for a in steps(0, tau, 8)[:-1]), LIT_TIMBER)
    outlined(s, ring(0, 0, 48, 11), TIMBER)
    s.fill(ring(0, 0, 48, 4), BRASS[1])
    outlined(s, disc(0, 0, 10), BRASS[1])


@picture((-90, -90, 90, 90))
def cannonball(s):
    glow(s, 0, 0, 88, "#ffd050", 0.9, screen=False)
    outlined(s, disc(0, 0, 30), s.around(-9, -9, 42, *BRASS))
    s.fill(star(0, 0, 19, 5, 0.45), "#fffbe0")


@picture((-70, 0, 70, 600))
def jack(s):
    """A lattice mast that hangs from the deck, long enough for the highest rise."""
    rungs = steps(30, 590, 8)
    braces = "".join(trace([(-30 * side, a), (30 * side, b)]) for a, b in zip(rungs, rungs[1:]) for side in (-1, 1))
    s.line(braces, KEYLINE, 10)
    s.line(braces, TIMBER, 6)
    for x in (-32, 32):
        outlined(s, box(x - 6, 10, 12, 586), s.along(x - 6, 0, x + 6, 0, LIT_TIMBER, TIMBER))
        s.sheet("".join(disc(x, y, 4) for y in rungs), BRASS[1], KEYLINE, edge=(0, 1.5))
