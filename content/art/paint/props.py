"""Things to use or collect, which wear gold."""

from math import pi, sin, tau

from .architecture import arch, chain, gear, timber
from .geometry import (UNIT, UP, arc, box, curl, disc, heading, lathe, place, polar, poly, ribbon, ring, roughen, sag,
                       spline, trace)
from .light import flame, glow, motes
from .palettes import GOLD, GOLD_HI, GOLD_LO
from .plants import bark, sprig, vine


def gilt(s, y0, y1):
    """Gold paint, bright at y0 and shaded at y1."""
    return s.down(y0, y1, GOLD_HI, GOLD, GOLD, GOLD_LO)


def torch(s, x, y):
    """A burning brazier on a wrought post."""
    top = y - 1.9 * UNIT
    glow(s, x, top - 16, 290, "#ff8f24", 0.42, screen=False)
    glow(s, x, top - 16, 170, "#ff7a2e", 0.3)
    glow(s, x, y + 8, 150, "#ff9d2e", 0.6, 0.28)
    post = lathe(x, y, [(23, 3), (21, -7), (12, -11), (6, -24), (4, -50), (9, -57), (4, -64), (4, -104)])
    post += "".join(curl(x, y - 66, UP + side * 0.25, 66, 4.5, side * 10) for side in (-1, 1))
    s.sheet(post, s.down(top, y, "#6b3d14", "#24130c"), GOLD, edge=(1.2, -1.5))
    for size, colour in ((70, "#e8861a"), (62, "#ffb030"), (46, "#ffd95e"), (28, "#fffbe6")):
        s.fill(flame(x, top + 4, size), colour)
    s.fill(
        lathe(x, top, [(27, -4), (25, 3), (18, 13), (6, 19), (8, 24)]),
        s.down(top - 4, top + 24, GOLD, GOLD_LO, "#5c3212"),
    )
    s.line([(x - 26, top - 3), (x + 26, top - 3)], GOLD_HI, 2.5)
    glow(s, x, top - 26, 70, "#ff9d2e", 0.4)
    motes(s, 7, x - 26, top - 115, x + 30, top - 55, GOLD, 1.8)


def lift(s, x, y, top, foot):
    """A deck at y, hung from a pulley at `top` between two poles."""
    poles = [
        spline(
            [
                (x + u * 112, foot + 8),
                (x + u * 102, foot - 150),
                (x + u * 106, top + 170),
                (x + u * 66, top + 50),
                (x - u * 38, top - 44),
            ]
        )
        for u in (-1, 1)
    ]
    s.sheet(
        "".join(
            ribbon(p, lambda t: 19 - 9 * t + 22 * (1 - t) ** 16) + curl(*p[-1], heading(p, len(p) - 1), 56, 10, 9 * u)
            for p, u in zip(poles, (1, -1))
        ),
        s.down(top, foot, "#38282e", "#1c1624"),
        "#8fc4c0",
        0.3,
        (-1.8, -1),
    )
    s.fill("".join(bark(p, 17, 14) for p in poles), "#8a6c5c", 0.5)
    timber(s, (x - 104, top + 84), (x + 104, top + 80), 11, "#38282e", "#86a6a6")
    s.line(
        "".join(
            trace([(x + u * 86 - 8, top + v), (x + u * 86 + 8, top + v - u * 7)]) for u in (-1, 1) for v in (76, 82, 88)
        ),
        "#b09468",
        2.4,
    )
    s.sheet(
        "".join(
            sprig([(u + 9 * sin(i * 1.3), v) for i, (u, v) in enumerate(roughen(p[a:b], 1, 9))], 15)
            for p, a, b in ((poles[0], 0, 15), (poles[1], 12, 25))
        )
        + vine(x - 62, top + 84, 90)
        + vine(x + 56, top + 84, 60),
        "#27807e",
    )
    s.line(trace([(x, top), (x, y - 120)]) + trace([(x - 72, y), (x, y - 120), (x + 72, y)]), "#c7a571", 3)
    s.sheet(gear(x, top, 33), gilt(s, top - 50, top + 30), s.dark, edge=(0, 3))
    s.fill(ring(x, y - 120, 9, 4), GOLD)
    glow(s, x, y, 140, GOLD, 0.3, 0.5)
    timber(s, (x - 62, y + 24), (x + 62, y + 24), 12)
    for u in range(-84, 84, 24):
        timber(s, (x + u + 1, y + 9), (x + u + 23, y + 9), 18, "#7c5230")
    s.fill(box(x - 78, y, 11, 24) + box(x + 67, y, 11, 24), gilt(s, y - 6, y + 24))
    s.line([(x - 84, y), (x + 84, y)], GOLD_HI, 3.5)


def lever(s, x, y):
    """A gold lever in its housing."""
    knob = polar(x, y - 10, UP - 0.5, 76)
    glow(s, *knob, 85, GOLD, 0.55)
    handle = ribbon([(x, y - 10), knob], 8, 6) + disc(*knob, 11)
    s.line(handle, "#3b2820", 3.5)
    s.fill(handle, gilt(s, y - 92, y))
    s.sheet(poly(arc(x, y, 30, pi, tau)) + box(x - 38, y - 7, 76, 9), "#3b2820", GOLD)
    s.fill(gear(x, y - 12, 13, 4), GOLD)


def cage(s, x, hook, y, k, iron):
    """A bird cage hung from `hook`, its floor at y."""
    glow(s, x, y - 45 * k, 120 * k, GOLD, 0.35)
    s.fill(poly(arch(x, y - 62 * k, 80 * k, y, 0.25)), iron, 0.45)
    s.fill(chain(x, hook, y - 118 * k, k * 0.8) + ring(x, y - 118 * k, 8 * k, 3 * k), iron)
    bars = "".join(trace(place([(u * f, v) for u, v in arch(0, -62, 80, 0, 0.25)], x, y, k)) for f in (1, 0.7, 0.26))
    bars += "".join(trace(sag(x - 40 * k, y - v * k, x + 40 * k, y - v * k, 3 * k)) for v in (14, 62))
    s.line(bars, iron, 4.6 * k)
    base = lathe(x, y, [(45, -3), (46, 5), (34, 11), (10, 16), (3, 24), (6, 28), (0, 36)], k) + lathe(
        x, y, [(2, -114), (8, -108), (18, -100)], k
    )
    s.sheet(base, iron, GOLD)
    s.line(bars, gilt(s, y - 130 * k, y + 10), 2.2 * k)
    s.sheet(box(x - 9 * k, y - 42 * k, 18 * k, 16 * k) + ring(x, y - 44 * k, 7 * k, 2.5 * k), GOLD, iron, edge=(0, 2))
    s.fill(disc(x, y - 35 * k, 2.6 * k), iron)
