"""What the Queen lifts, and where she puts it."""

from paint import *

from ._looks import KEYLINE, LOOKS, fitting, halo, rivets

STONE = LOOKS["palace"]


@picture((-76, -76, 76, 76), density=120)
def rune_rock(s):
    outline = soften(
        [(-60, 14), (-48, -30), (-14, -56), (26, -46), (40, -22), (61, 4), (50, 46), (-4, 54), (-44, 48)], 0.1
    )
    s.line(poly(outline), GOLD, 12, 0.8, blur=3)
    s.line(poly(outline), STONE.shade, 5)
    s.sheet(poly(outline), STONE.face, STONE.rim, edge=(-1.5, -2))
    chisel(s, outline, -3, -4, STONE.light, "#5660a8", "#232a66")
    with s.inside(poly(outline)):
        cracks = ((40, -22, 20, -14), (-44, 48, -24, 20), (-30, -46, -26, -18), (30, 52, 26, 28))
        s.fill("".join(ribbon(bolt(*crack, 7, 3), 4, 0) for crack in cracks), STONE.shade, 0.75)
        s.fill("".join(disc(rnd(-55, 55), rnd(-50, 50), rnd(0.8, 2.2)) for _ in range(46)), STONE.shade, 0.3)
    glow(s, 0, 0, 50, GOLD, 0.55)
    fitting(s, moon_phase(-3, 0, 22, -0.6) + star(8, 0, 10, 4, 0.35), -24, 24, 2.5)


@picture((-84, -76, 84, 108), density=120)
def slot(s):
    """Its origin is where a thing comes to rest, 1.5 above the floor."""
    s.fill(disc(0, 0, 60), STONE.shade, 0.35)
    dots = "".join(star(*polar(0, 0, a, 62), 6 if i % 2 else 3.5, 4, 0.4) for i, a in enumerate(steps(0, tau, 24)[1:]))
    fitting(s, dots, -90, 120, 1.5)
    stand = lathe(0, 96, [(42, 4), (40, -7), (16, -13), (10, -22), (18, -30)]) + ribbon(
        arc(0, 0, 63, 0.5, pi - 0.5), 11
    )
    s.line(stand, STONE.shade, 3)
    s.sheet(stand, s.down(30, 100, STONE.light, STONE.face), STONE.rim)
    fitting(s, "".join(disc(*polar(0, 0, a, 63), 8) for a in (0.5, pi - 0.5)), 20, 42)


@picture((-100, -100, 100, 100))
def slot_halo(s):
    s.fill(disc(0, 0, 60), WHITE, 0.3)
    halo(s, ring(0, 0, 62, 1))


@picture((-140, -64, 140, 52), density=100)
def trapdoor(s):
    """4 wide, with its origin in the middle of its top."""
    fitting(s, ring(0, -26, 22, 6), -50, 0)
    edges = steps(-128, 128, 8)
    s.fill(box(-129, -1, 258, 41), KEYLINE)
    for left, right in zip(edges, edges[1:]):
        timber(s, (left + 1, 20), (right - 1, 20), 37, "#5c3450", "#a878a0")
    for side in (-1, 1):
        strap = box(side * 120 - 8, 0, 16, 40) + ribbon([(side * 120, 20), (side * 56, 20)], 12, 6)
        fitting(s, strap + star(side * 52, 20, 13, 4, 0.45), -6, 46, 2)
    fitting(s, lathe(0, 0, [(6, -10), (13, -6), (20, 2), (20, 8)]), -12, 10, 2)
    rivets(s, [(x, y) for x in (-120, 120) for y in (9, 31)])
    s.line([(-127, 1), (127, 1)], STONE.rim, 3)
