"""Things that hurt, which wear ember."""

from math import pi, tau

from .architecture import chain, sunburst
from .geometry import (UP, arc, below, box, curl, disc, heading, lathe, mix, place, polar, poly, ribbon, ring, rnd,
                       roughen, scatter, sliver, soften, spline, star, steps, walk)
from .light import glow
from .palettes import EMBER, EMBER_HI, EMBER_LO
from .plants import leaf


def thorns(s, x0, x1, y):
    """A bed of ember thorns."""
    glow(s, (x0 + x1) / 2, y - 20, (x1 - x0) * 0.85, s.dark, 0.9, 0.5, screen=False)
    glow(s, (x0 + x1) / 2, y - 30, (x1 - x0) * 0.7, EMBER, 0.6, 0.42)
    for tall, base, gap in ((132, "#2c0a1e", 38), (92, "#0a0614", 42)):
        d = ""
        for x in steps(x0, x1, int((x1 - x0) / gap)):
            lean = rnd(-0.4, 0.4)
            stem = walk(x + rnd(-8, 8), y + 16, UP + lean, tall * rnd(0.72, 1.1), -lean * 2, n=12)
            d += ribbon(stem, 21, 0) + "".join(
                ribbon(walk(*stem[i], heading(stem, i) + side * 1.25, 30 - i * 1.8, side * -0.7, n=4), 12 - i * 0.6, 0)
                for i, side in zip((3, 5, 7, 9), (1, -1, 1, -1))
            )
        s.sheet(d, s.down(y - tall + 14, y + 4, EMBER_HI, EMBER, EMBER_LO, base, base), EMBER, edge=(-1.2, -1))
    briars = [arc(x, y + 18, rnd(30, 50), pi, tau, 12) for x in scatter(x0, x1, 38)]
    s.sheet(
        "".join(
            ribbon(b, 6) + "".join(leaf(*b[i], heading(b, i) + UP, 14, 0.25) for i in range(1, 12, 2)) for b in briars
        )
        + below(roughen([(x0 - 60, y + 8), (x1 + 60, y + 8)], 5)),
        "#0a0614",
        EMBER_LO,
    )


def turret(s, x, y, tone):
    """A horned stone beast whose jaws spit fire to the left."""
    _, lip, face, deep = tone
    at = x, y - 104
    s.sheet(
        sunburst(x + 22, y - 110, 44, 96, 18),
        s.around(x + 22, y - 110, 96, deep, face, mix(face, lip, 0.4)),
        lip,
        edge=(-1.5, -1),
    )
    s.fill(
        poly(place([(-80, -8), (0, -14), (0, 24), (-70, 30)], *at)),
        s.along(x - 85, 0, x, 0, (EMBER, 0), EMBER, EMBER_HI),
    )
    head = [
        (-92, -12),
        (-98, -28),
        (-88, -42),
        (-74, -34),
        (-48, -36),
        (-34, -56),
        (-6, -60),
        (34, -50),
        (58, -18),
        (54, 26),
        (40, 56),
        (52, 84),
        (62, 90),
        (62, 104),
        (-52, 104),
        (-52, 90),
        (-34, 82),
        (-22, 56),
        (-60, 50),
        (-84, 38),
        (-82, 28),
        (-40, 26),
        (-14, 8),
        (-36, -10),
    ]
    d = poly(soften(place(head, *at), 0.15)) + ribbon(walk(x - 8, y - 156, -1.1, 84, 1.3), 20, 0)
    s.sheet(d, s.along(x - 90, 0, x + 60, 0, mix(face, lip, 0.3), face, deep), lip, edge=(-2, -2))
    s.fill(
        "".join(
            poly(place([(u, -12), (u + 11, -11), (u + 4, -12 + k)], *at)) for u, k in ((-88, 22), (-72, 12), (-57, 12))
        )
        + "".join(poly(place([(u, 28), (u + 10, 27), (u + 4, 13)], *at)) for u in (-79, -60)),
        EMBER_HI,
    )
    s.fill(
        curl(x - 20, y - 62, -0.2, 70, 3.4, -11)
        + curl(x - 66, y - 126, -2, 26, 3, -9)
        + "".join(sliver(arc(x + u + v % 4 * 2, y - v, 9, 0, pi, 8), 2.5) for v in (42, 31, 20) for u in (-14, 4, 22)),
        lip,
        0.55,
    )
    with s.inside(d):
        s.fill(
            "".join(
                sliver(arc(*polar(x - 8, y - 104, a, r), 9, a - 1.4, a + 1.4, 8), 2.4)
                for r in (38, 52)
                for a in steps(-0.9, 0.6, int(r / 10))
            )
            + sliver(place(spline([(-92, -17), (-60, -17), (-30, -15), (-8, 8), (-36, 32), (-80, 34)]), *at), 4)
            + sliver(place(spline([(-50, -32), (-32, -47), (-6, -46)]), *at), 5)
            + box(x - 60, y - 15, 130, 2),
            lip,
            0.45,
        )
    glow(s, x - 26, y - 140, 36, EMBER, 0.9)
    s.fill(leaf(x - 40, y - 135, -0.35, 28, 0.4), EMBER)
    s.fill(disc(x - 28, y - 139, 3), "#ffe2d0")
    glow(s, x - 56, y - 96, 100, EMBER, 0.7)


def fireball(s, x, y, k=1):
    """A ball of fire flying to the left."""
    glow(s, x + 24, y, 150 * k, "#30081c", 0.7, 0.55, screen=False)
    glow(s, x + 10, y, 80 * k, EMBER, 0.7, 0.7, screen=False)
    s.fill(sliver([(x + u, y) for u in steps(-10, 190 * k, 12)], 20 * k), EMBER, 0.5, blur=7)
    for size, colour, soft in ((1, "#e01a1c", 0), (0.78, "#ff4a2a", 0), (0.54, EMBER_HI, 1), (0.34, "#fff0e4", 1.5)):
        r = 20 * k * size
        s.fill(
            disc(x, y, r)
            + "".join(
                ribbon(
                    walk(x, y + u * r * 0.68, u * 0.1, r * rnd(0.8, 1.2) * (5 - 2.4 * abs(u)), -u * 0.3, 0.34),
                    r * 0.64,
                    0,
                )
                for u in steps(-1, 1, 4)
            ),
            colour,
            blur=soft,
        )
    s.fill(
        "".join(leaf(x + rnd(50, 140) * k, y + rnd(-22, 22), rnd(-0.3, 0.3), rnd(6, 15), 0.25) for _ in range(9)), EMBER
    )


def crusher(s, x, y, tone, inlay):
    """A hanging block whose spikes end at y."""
    _, lip, face, deep = tone
    top = y - 150
    s.sheet(
        chain(x - 40, s.top - 20, top + 4, 1.7) + chain(x + 40, s.top - 20, top + 4, 1.7),
        deep,
        mix(lip, face, 0.4),
        edge=(-1.5, 0),
    )
    glow(s, x, y - 14, 140, EMBER, 0.65, 0.65, screen=False)
    for u in steps(-55, 55, 4):
        s.fill(
            poly([(x + u - 14, y - 50), (x + u + 14, y - 50), (x + u, y)]), s.down(y - 50, y, EMBER_LO, EMBER, EMBER_HI)
        )
        s.fill(poly([(x + u, y - 50), (x + u + 14, y - 50), (x + u, y)]), EMBER_LO, 0.55)
    s.sheet(
        lathe(x, top, [(56, 0), (58, 9), (70, 12), (70, 24), (64, 26), (64, 84), (74, 88), (74, 102)]),
        s.along(x - 70, 0, x + 70, 0, mix(face, lip, 0.2), face, deep),
        mix(lip, face, 0.3),
        0.35,
        (-2, -1),
    )
    s.fill("".join(star(x + u, top + 18, 5, 2, 0.8) for u in steps(-60, 60, 10)), inlay, 0.8)
    s.fill(
        sunburst(x, top + 56, 17, 31, 14)
        + ring(x, top + 56, 19, 3)
        + box(x - 64, top + 84, 128, 3)
        + box(x - 64, top + 25, 128, 2)
        + "".join(box(x + u - 2, top + 33, 4, 44) for u in (-54, -45, 45, 54)),
        mix(lip, face, 0.5),
    )
    glow(s, x, top + 56, 40, EMBER, 0.8)
    s.fill(leaf(x - 14, top + 56, 0, 28, 0.55) + box(x - 74, top + 98, 148, 4), EMBER)
    s.fill(disc(x, top + 56, 2.5, 7), deep)
