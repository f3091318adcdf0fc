"""Levers, wheels, floor buttons and plates."""

from paint import *

from ._looks import IRON, KEYLINE, fitting, halo, rivets

HANDLE_VIEW, HOUSING_VIEW = (-36, -46, 132, 46), (-80, -70, 80, 36)


def handle():
    return ribbon([(0, 0), (88, 0)], 10, 7) + disc(90, 0, 13) + box(68, -7, 6, 14)


def housing():
    return poly(arc(0, -4, 35, pi, tau)) + lathe(0, 0, [(46, 8), (46, -5), (41, -10)])


@picture(HANDLE_VIEW, density=120)
def lever_handle(s):
    """It points along x from its hinge."""
    glow(s, 90, 0, 42, GOLD, 0.6, screen=False)
    s.line(handle(), KEYLINE, 3.5)
    s.fill(handle(), s.along(0, 0, 100, 0, GOLD_LO, GOLD, GOLD))
    s.fill(disc(90, 0, 13), s.around(95, -2, 19, WHITE, GOLD_HI, GOLD, GOLD_LO))


@picture(HANDLE_VIEW)
def lever_handle_halo(s):
    halo(s, handle())


@picture(HOUSING_VIEW, density=120)
def lever_housing(s):
    s.line(housing(), KEYLINE, 3)
    s.sheet(housing(), s.down(-40, 8, "#5c3a24", IRON, "#1c1210"), GOLD, edge=(0, -2.5))
    rivets(s, [polar(0, -6, a, 27) for a in steps(pi + 0.3, tau - 0.3, 4)] + [(-39, -3), (39, -3)], 2)
    s.fill(gear(0, -14, 15, 4), gilt(s, -30, 2))


@picture(HOUSING_VIEW)
def lever_housing_halo(s):
    halo(s, housing())


@picture((-44, -44, 44, 44), density=120)
def cog(s):
    d = gear(0, 0, 36)
    s.line(d, KEYLINE, 3)
    s.fill(d, s.around(0, 0, 38, GOLD_HI, GOLD, GOLD_HI, GOLD, GOLD_LO))
    s.fill(disc(0, 0, 3), KEYLINE)


def helm():
    spokes = (ribbon([(0, 0), polar(0, 0, a, 52)], 6) + disc(*polar(0, 0, a, 54), 6) for a in steps(0, tau, 8)[1:])
    return ring(0, 0, 41, 9) + disc(0, 0, 12) + "".join(spokes)


@picture((-70, -70, 70, 70), density=120)
def winch_wheel(s):
    s.line(helm(), KEYLINE, 3.5)
    s.fill(helm(), s.around(0, 0, 62, GOLD_HI, GOLD_LO, GOLD, GOLD, GOLD_HI))
    s.line(disc(0, 0, 36.5), GOLD_LO, 1.5)
    s.fill(star(0, 0, 8, 4, 0.4), KEYLINE)


@picture((-96, -96, 96, 96))
def winch_halo(s):
    halo(s, helm())


@picture((-70, -120, 70, 16), density=120)
def winch_stand(s):
    """The axle is 1.5 above the origin."""
    legs = "".join(ribbon([(side * 36, 0), (0, -96)], 13, 11) for side in (-1, 1))
    d = legs + box(-28, -34, 56, 9) + lathe(0, 0, [(54, 8), (54, -5), (47, -11)]) + disc(0, -96, 17)
    s.line(d, KEYLINE, 3)
    s.sheet(d, s.down(-110, 8, "#6b4426", IRON, "#1c1210"), "#d8a868", edge=(-1.5, -1.5))
    rivets(s, [(-44, -3), (44, -3), (-24, -29), (24, -29)])


@picture((-100, -100, 100, 100), unit=1)
def progress_track(s):
    s.line(disc(0, 0, 78), "#0a0a24", 30, 0.85)
    s.line(disc(0, 0, 93) + disc(0, 0, 63), GOLD_LO, 3)


@picture((-100, -100, 100, 100), unit=1)
def progress_fill(s):
    s.line(disc(0, 0, 78), GOLD, 20)
    s.line(disc(0, 0, 80), GOLD_HI, 8)


def button_top():
    return lathe(0, 0, [(44, 6), (44, -14), (40, -20), (28, -23)])


@picture((-80, -56, 80, 36), density=120)
def floor_button_top(s):
    fitting(s, button_top(), -26, 0)
    s.fill("".join(star(x, -14, 5, 4, 0.4) for x in (-24, 0, 24)), GOLD_LO)


@picture((-80, -56, 80, 36))
def floor_button_halo(s):
    halo(s, button_top())


@picture((-80, -20, 80, 16), density=120)
def floor_socket(s):
    d = lathe(0, 0, [(68, 9), (66, -2), (56, -8)])
    s.line(d, KEYLINE, 2.5)
    s.sheet(d, s.down(-8, 9, "#5c3a24", "#1c1210"), GOLD, edge=(0, -1.5))
    rivets(s, [(x, 0) for x in steps(-52, 52, 4)], 2)


@picture((-70, -30, 70, 6), density=120)
def plate(s):
    fitting(s, lathe(0, 0, [(54, 0), (54, -17), (50, -22)]), -26, 2)
    s.line([(x, -13 + (3.5 if i % 2 else -3.5)) for i, x in enumerate(steps(-44, 44, 12))], GOLD_LO, 2)


@picture((-100, -150, 100, 14), density=100)
def chute(s):
    """A hopper that hangs from above; its origin is its mouth."""
    d = lathe(0, 0, [(58, 0), (56, -34), (86, -108), (86, -140)])
    s.line(d, KEYLINE, 3)
    s.sheet(d, s.along(-86, 0, 86, 0, "#7c5230", "#5c3a24", IRON, "#1c1210"), "#d8a868", edge=(-1.5, 0))
    seams = "".join(trace([(u * 56, -10), (u * 56, -34), (u * 86, -108)]) for u in (-0.6, -0.2, 0.2, 0.6))
    s.line(seams, "#1c1210", 2, 0.7)
    for half, y in ((64, -10), (91, -122)):
        fitting(s, box(-half, y, 2 * half, 14), y - 4, y + 16)
        s.fill("".join(disc(x, y + 7, 2.4) for x in steps(10 - half, half - 10, 6)), KEYLINE)
