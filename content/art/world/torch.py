"""The checkpoint torch. Both pictures have their origin in the bowl, 1.9 above the ground."""

from paint import *

from ._looks import KEYLINE, fitting, halo

FOOT = 1.9 * UNIT
VIEW = (-64, -50, 64, 150)


def post():
    profile = [(26, 6), (24, -6), (13, -11), (7, -24), (4.5, -46), (10, -54), (4.5, -62), (4.5, -104)]
    scrolls = (curl(0, FOOT - 62, UP + side * 0.25, 70, 5, side * 10) for side in (-1, 1))
    return lathe(0, FOOT, profile) + "".join(scrolls)


def bowl():
    return lathe(0, 0, [(31, -5), (29, 3), (21, 14), (7, 21), (9, 26)])


@picture(VIEW, density=120)
def torch(s):
    for x, lean in ((-17, 0.5), (15, -0.6), (-2, -0.15), (6, 0.3)):
        s.sheet(ribbon([(x, 0), polar(x, 0, UP + lean, 19)], 8, 6), "#24130c", "#8a6c5c", edge=(-1, -1))
    s.sheet(post(), s.down(0, FOOT, "#6b3d14", "#24130c"), GOLD, edge=(1.2, -1.5))
    fitting(s, lathe(0, FOOT - 54, [(5, -5), (11, 0), (5, 5)]), FOOT - 62, FOOT - 46, 1.5)
    s.line(bowl(), KEYLINE, 2.5)
    s.fill(bowl(), s.down(-5, 26, GOLD, GOLD_LO, "#5c3212"))
    s.fill("".join(star(x, 5, 4.5, 4, 0.4) for x in (-17, 0, 17)), GOLD_HI, 0.85)
    s.line([(-30, -4), (30, -4)], GOLD_HI, 3)


@picture(VIEW)
def torch_halo(s):
    halo(s, post() + bowl())


@picture((-44, -100, 44, 10), density=120)
def torch_flame(s):
    tongues = (
        ("outer", 84, "#f0781a", 0),
        ("middle", 68, "#ffb030", 0.06),
        ("inner", 50, "#ffd95e", -0.06),
        ("heart", 30, "#fffbe6", 0),
    )
    for name, size, colour, lean in tongues:
        with s.piece(name, (0, 0)):
            s.fill(flame(0, 2, size, lean), s.down(-size, 0, colour, mix(colour, GOLD_HI, 0.3)))


@picture((-32, -64, 32, 0))
def torch_beam(s):
    with s.faded(s.down(-64, 0, (WHITE, 0), (WHITE, 0.6), WHITE)):
        s.fill(s.frame, s.along(-32, 0, 32, 0, *[(WHITE, op) for op in (0, 0.15, 0.5, 1, 0.5, 0.15, 0)]))
