"""Cages, gold, and the crystal that feeds a barrier."""

from paint import *

from ._usable import KEYLINE, WITH_HALO, gilded, usable

CAGE = arch(0, -22, 104, 56, 0.25)


@picture((-90, -140, 90, 130), density=100)
def bird_cage(s):
    """About its middle. It hangs by a ring 1.75 above that."""
    with s.piece("cage", (0, -112)):
        bars = "".join(trace([(x * k, y) for x, y in CAGE]) for k in (1, 0.74))
        bars += trace([(x * 0.3, y) for x, y in CAGE if y < -20])
        bars += trace(sag(-52, -24, 52, -24, 4)) + trace(sag(-52, 46, 52, 46, 4))
        s.line(bars + disc(0, -106, 8), KEYLINE, 5.4)
        s.line(bars + disc(0, -106, 8), gilt(s, -120, 80), 2.8)
        base = lathe(0, 56, [(58, -3), (60, 6), (44, 14), (13, 20), (4, 30), (8, 36), (0, 46)])
        s.sheet(base + lathe(0, 0, [(3, -98), (10, -91), (23, -80)]), "#4a2a24", GOLD)
        gilded(s, box(-58, 52, 116, 6), 50, 60)
        with s.piece("door", (-38, 12)):
            door = box(-38, -18, 76, 64) + trace([(-14, -18), (-14, 46)]) + trace([(14, -18), (14, 46)])
            s.line(door, KEYLINE, 4.4)
            s.line(door, GOLD, 2.2)
        with s.piece("lock", (36, 8)):
            gilded(s, box(25, 12, 22, 19) + ring(36, 10, 8, 3), 0, 32)
            s.fill(disc(36, 20, 2.8) + box(35, 20, 2, 7), KEYLINE)


@picture((-90, -140, 90, 130))
def bird_cage_halo(s):
    outline = poly(CAGE) + lathe(0, 56, [(58, -3), (60, 6), (44, 14), (13, 20), (0, 46)])
    s.line(outline, WHITE, 22, 0.9, blur=8)
    s.line(outline, WHITE, 11)


@picture((0, -10, 40, 10), tile="x")
def hanging_chain(s):
    """It lies along x, so as to repeat."""
    links = "".join(disc(x + 7, 0, 8, 5) + disc(x + 7, 0, 5, 2.4, True) + box(x + 11, -1.4, 12, 2.8) for x in (0, 20))
    s.sheet(links, "#33202a", "#c89a70", edge=(0, -1))


def coin(s, x, y):
    s.sheet(
        disc(x, y, 8, rnd(3, 6)), mix(GOLD, rng.choice((GOLD_HI, GOLD_LO)), rnd(0, 0.6)), "#7a4410", edge=(0.5, 1.8)
    )


@picture((-180, -190, 180, 40), variants=WITH_HALO)
def gold(s):
    """A chest that has spilled over."""
    with usable(s):
        lid = poly(place(arch(0, -22, 124, 0), 26, -84, a=0.1))
        gilded(s, lid, -170, -80)
        s.fill(poly(place(arch(0, -22, 106, -4), 26, -84, a=0.1)), s.down(-160, -84, "#3c1634", "#a83c44"))
        s.sheet(poly(arc(24, -78, 56, pi, tau, 14, 0.55)), GOLD, GOLD_HI)
        for _ in range(34):
            coin(s, *rng.choice(arc(24, -78, rnd(10, 52), pi, tau, 20, 0.55)))
        for y in (-68, -46, -24, -4):
            timber(s, (-38, y), (86, y), 22, "#6c3428", "#d8845a")
        gilded(s, box(-41, -82, 130, 8) + box(-41, -82, 11, 88) + box(78, -82, 11, 88) + box(12, -76, 24, 28), -90, 10)
        s.fill(disc(24, -64, 4) + box(22.5, -64, 3, 10), KEYLINE)
        heap = spline([(-146, 6), (-104, -16), (-56, -58), (-8, -32), (50, -14), (104, -26), (146, 6)])
        s.sheet(poly(heap), s.down(-60, 6, GOLD, GOLD_LO), GOLD_HI)
        for x in (rnd(-136, 136) for _ in range(170)):
            coin(s, x, rnd(height(heap, x), 4))
        gilded(s, lathe(-92, -22, [(13, 0), (3, -6), (3, -20), (14, -28), (17, -48)]), -72, -20)
        for x, y, colour in ((-52, -34, "#3fd6c4"), (-14, -10, "#f03fb8"), (104, -12, "#7fc4ee")):
            s.sheet(star(x, y, 9, 3, 1), colour, WHITE, edge=(-1, -1.5))


@picture((-110, -230, 110, 40), variants=WITH_HALO)
def lightning_source(s):
    """A dark crystal in gold claws. Its light is made of particles, so that it can go out."""
    with usable(s):
        for x, r in ((-48, 17), (46, 20), (0, 30)):
            boulder(s, x, -6, r, CAVERNS.tone)
        gem = [(0, -192), (27, -150), (21, -98), (0, -74), (-21, -98), (-27, -150)]
        chisel(s, gem, 2, -134, "#7c98c8", "#2c4c8c", "#141c48")
        claws = "".join(curl(side * 4, -62, UP + side * 1.15, 128, 9, -side * 5.5) for side in (-1, 1))
        claws += "".join(curl(side * 8, -30, UP + side * 1.1, 60, 5, side * 10) for side in (-1, 1))
        gilded(
            s, claws + lathe(0, -20, [(28, 0), (22, -9), (8, -16), (6, -34), (13, -40), (7, -46), (18, -64)]), -150, -10
        )
