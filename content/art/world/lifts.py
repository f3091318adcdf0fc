"""Decks, and the parts from which a lift of any height is put together."""

from paint import *

from ._looks import KEYLINE, LOOKS, ROPE, fitting, ivy, lashing, rivets, rounded_paint

HALF, POLE, RING, PULLEY = 1.8 * UNIT, 132, -3.7 * UNIT, -5.8 * UNIT
VARIANTS = list(LOOKS)


@picture((-128, -12, 128, 56), variants=VARIANTS, density=100)
def deck(s):
    """3.6 wide, with its origin in the middle of its top."""
    look = LOOKS[s.variant]
    if look.leaves:
        timber(s, (-92, 27), (92, 27), 16, look.face)
        edges = steps(-HALF, HALF, 9)
        for left, right in zip(edges, edges[1:]):
            timber(s, (left + 1, 11), (right - 1, 11), 20, look.light)
    else:
        slab = lathe(0, 0, [(HALF, 0), (HALF, 20), (HALF - 14, 24), (HALF - 30, 36), (40, 40)])
        s.sheet(slab, s.down(0, 40, look.light, look.face, look.shade), look.rim, edge=(-1.5, 0))
        s.line([(-HALF, 21), (HALF, 21)], look.shade, 2)
        s.fill("".join(star(x, 11, 6, 2, 0.8) for x in steps(-76, 76, 8)), look.accent, 0.85)
    for x in (-100, 100):
        fitting(s, lathe(x, 0, [(7, 0), (7, 24), (0, 31)]), -8, 30, 2)
    s.line([(-HALF + 1, 1), (HALF - 1, 1)], GOLD_HI, 4)


@picture((-116, RING - 16, 116, 8), density=100)
def lift_sling(s):
    ropes = trace([(-100, 2), (-92, RING + 62), (0, RING + 6), (92, RING + 62), (100, 2)])
    s.line(ropes, KEYLINE, 5.5)
    s.line(ropes, ROPE, 3)
    timber(s, (-102, RING + 62), (102, RING + 62), 8, "#7c5230")
    rivets(s, [(-92, RING + 62), (92, RING + 62)], 3.5)
    fitting(s, ring(0, RING, 11, 4.5), RING - 12, RING + 12)


@picture((-4, -64, 4, 0), tile="y", density=128)
def rope(s):
    s.fill(box(-3, -64, 6, 64), KEYLINE)
    s.line("".join(trace([(-1.2, y - 1), (1.2, y - 5)]) for y in range(0, -64, -8)), ROPE, 3.4)


def pole(s, look, line, width=20):
    x = line[0][0]
    s.sheet(ribbon(line, width), rounded_paint(s, look, x, 16), look.rim, edge=(-1.6, 0))
    if look.leaves:
        s.fill(bark(line, 17, 12), look.shade, 0.6)
    else:
        s.line(line, look.shade, 2.5, 0.7)


def collar(s, look, x, y):
    """Hides a joint in a pole."""
    if look.leaves:
        return lashing(s, x, y, 12)
    band = lathe(x, y, [(11, -12), (15, -8), (15, 8), (11, 12)])
    s.sheet(band, rounded_paint(s, look, x, 18), look.rim, edge=(-1, -1))
    s.fill(star(x, y, 6, 2, 0.8), look.accent)


@picture((-164, -256, 164, 0), variants=VARIANTS, tile="y")
def lift_poles(s):
    look = LOOKS[s.variant]
    for side in (-1, 1):
        pole(s, look, [(side * POLE, y) for y in steps(0, -256, 20)])
    for side in (-1, 1):
        collar(s, look, side * POLE, -128 + (side * 50 if look.leaves else 0))
    if look.leaves:
        ivy(s, look, -POLE, -150, -10)
        ivy(s, look, POLE, -240, -130)


@picture((-176, -64, 176, 30), variants=VARIANTS)
def lift_feet(s):
    look = LOOKS[s.variant]
    for x in (-POLE, POLE):
        foot = lathe(x, 0, [(24, 22), (24, -8), (18, -14), (15, -30), (11, -44)])
        s.sheet(foot, rounded_paint(s, look, x, 24), look.rim, edge=(-1.5, -1))
        collar(s, look, x, -42)


@picture((-176, PULLEY - 100, 176, 24), variants=VARIANTS)
def lift_head(s):
    """Stands on the poles at the height of the upper stop; the pulley is 5.8 above that."""
    look = LOOKS[s.variant]
    for side in (-1, 1):
        bend = [(POLE, 0), (POLE, -90), (POLE - 3, -200), (POLE - 28, -282), (58, -340), (-42, PULLEY - 34)]
        line = spline(place(bend, 0, 0, flip=side))
        s.sheet(curl(*line[-1], heading(line, len(line) - 1), 62, 13, 9 * side), look.face, look.rim)
        pole(s, look, line, lambda t: 20 - 7 * t * t)
    timber(s, (-128, -276), (128, -278), 12, look.face, look.rim)
    for side in (-1, 1):
        collar(s, look, side * POLE, 0)
        collar(s, look, side * 106, -277)
    if look.leaves:
        ivy(s, look, -POLE + 2, -220, -30)
        s.fill(vine(-74, -272, 50) + vine(122, -272, 110), look.leaves)
