"""The Queen's three birds, their stools and their cage."""

from paint import *

from ._night import IRON, RIM, SILVER, VELVET, ironwork, marble
from ._puzzles import RECESS

PLUMAGE = {"rose": "#ff6fb8", "ice": "#58d0ff", "jade": "#62e8a8"}


def _tail(s, kind, x, y, a):
    """A fan, a fork or a pair of curls, which grows from (x, y) at angle a."""
    colour = PLUMAGE[kind]
    if kind == "rose":
        turns = steps(a - 0.75, a + 0.75, 4)
        s.sheet("".join(leaf(x, y, turn, 56, 0.42) for turn in turns), colour, "#a02878", edge=(0, 2))
        s.fill("".join(disc(*polar(x, y, turn, 38), 4) for turn in turns), WHITE)
    elif kind == "ice":
        s.sheet("".join(leaf(x, y, a + turn, 70, 0.2) for turn in (-0.3, 0.3)), colour, "#2868c0", edge=(0, 2))
    else:
        s.sheet(
            "".join(curl(x, y, a + side * 0.05, 92, 11, side * 10) for side in (-1, 1)), colour, "#208878", edge=(0, 2)
        )


@picture((-110, -80, 70, 66), variants=list(PLUMAGE), density=130)
def bird(s):
    """It faces right; its feet are 0.8 below its origin."""
    colour = PLUMAGE[s.variant]
    shade, light = mix(colour, "#28207c", 0.4), mix(colour, WHITE, 0.65)
    with s.piece("body", (0, 0)):
        s.line("M-6,30 L-8,50 L0,51 M10,30 L10,50 L18,51", "#e87c20", 3.5)
        with s.piece("tail", (-26, 6)):
            _tail(s, s.variant, -24, 6, pi + 0.15)
        body = disc(0, 8, 35, 30) + disc(16, -18, 24)
        s.fill("".join(leaf(14, -36, UP + turn, 24, 0.4) for turn in (-0.7, -0.2, 0.3)), shade)
        s.sheet(body, colour, shade, edge=(-1, 3))
        with s.inside(body):
            s.fill(disc(18, 18, 24, 22), light)
        s.fill(poly([(36, -25), (55, -17), (36, -10)]), "#ffb830")
        s.fill(disc(24, -22, 5.5), "#2a0c2c")
        s.fill(disc(22.5, -24, 2), WHITE)
        with s.piece("wing", (6, 0)):
            s.sheet("".join(leaf(10, 0, pi - turn, 50 - 22 * turn, 0.5) for turn in (0.55, 0.3, 0.05)), shade, light)


@picture((-90, -20, 90, 216), variants=list(PLUMAGE), density=110)
def stool(s):
    """Its origin is its seat, 3 above the floor. Its shield shows the tail of its owner."""
    marble(
        s, lathe(0, 192, spline([(52, 6), (40, -8), (12, -24), (18, -48), (9, -70), (9, -160), (46, -180)], 4)), 0, 50
    )
    s.sheet(disc(0, 8, 56, 13), s.down(-4, 20, "#b03898", VELVET), "#f08cd4")
    s.sheet(disc(0, 90, 56), "#6c78c4", SILVER)
    s.fill(disc(0, 90, 50), RECESS)
    _tail(s, s.variant, 0, 122, UP)


@picture((-560, -800, 560, 20), density=56)
def aviary(s):
    """A silver cage that fills a room's back wall."""
    dome = poly(arch(0, -300, 860, 0))
    s.fill(dome, s.down(-730, 0, "#1c2880", "#3450b0", "#7480d6", "#c890d4"))
    with s.inside(dome):
        s.fill("".join(star(rnd(-430, 430), rnd(-720, -260), rnd(1.5, 5)) for _ in range(90)), WHITE, 0.8)
        s.fill(cloud(-220, -50, 520, 90) + cloud(240, -30, 520, 110), "#b8a0e0", 0.7)
        s.fill("".join(fern(x, 10, rnd(130, 220)) for x in (-400, -330, 330, 400)), "#283080")
    bars = "".join(
        trace([(w, 0)] + [(w * cos(a), -300 - 430 * sin(a)) for a in steps(0, pi / 2, 16)]) for w in steps(-387, 387, 9)
    )
    s.line(bars + trace([(-430, -300), (430, -300)]), "#2c3484", 4)
    s.line(dome, IRON, 20)
    s.line(dome, RIM, 7)
    ironwork(s, "".join(curl(side * 440, -300, UP + side * 0.3, 190, 14, side * 9) for side in (-1, 1)))
    s.sheet(
        "".join(vine(x, y, rnd(120, 200)) for x, y in ((-380, -510), (-300, -610), (320, -590), (400, -470))),
        "#28408c",
        RIM,
    )


@picture((-300, -10, 300, 320))
def swings(s):
    """Three perches that hang from the origin's ceiling, 3.6 apart."""
    for x, y in ((-230, 296), (0, 219), (230, 296)):
        s.line(trace([(x, 0), (x, y - 130)]) + trace(arch(x, y - 74, 112, y)), RIM, 3)
        s.sheet(box(x - 62, y, 124, 7), "#6a3c94", SILVER)


@picture((-110, -350, 110, 20), density=30)
def owl_halo(s):
    glow(s, 0, -220, 110, WHITE, 1, squash=1.15, screen=False)
