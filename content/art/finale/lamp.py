"""The sun's lamp and its terrace."""

from paint import *

CREAM, TURQUOISE = "#fff6d8", "#3fd6c4"
SUN_Y = -350


def _brass(s, reach):
    return s.along(-reach, 0, reach, 0, "#6c4c28", "#d8b468", "#8c6430", "#3c2818")


@picture((-240, -560, 240, 30), density=110)
def lamp(s):
    """The stand and its hoop. The flame belongs 5.5 above the origin."""
    s.sheet(ring(0, SUN_Y, 150, 14), _brass(s, 170), "#f0dca8", edge=(-1, -1))
    points = "".join(leaf(*polar(0, SUN_Y, a, 146), a, 30, 0.25) for a in steps(DOWN + 0.6, DOWN + tau - 0.6, 18))
    s.sheet(points, _brass(s, 190), "#f0dca8", edge=(-1, -1))
    s.fill("".join(star(*polar(0, SUN_Y, a, 143), 5, 4, 0.45, a) for a in steps(0, tau, 32)), TURQUOISE)
    arms = "".join(curl(u * 14, -110, UP + u * 0.95, 190, 12, u * 8) + curl(u * 20, -50, UP + u * 1.2, 110, 9, u * 8)
                   for u in (-1, 1))
    stem = spline([(74, -34), (34, -56), (18, -96), (32, -126), (16, -160), (24, -196), (14, -216)])
    s.sheet(lathe(0, 0, stem) + arms, _brass(s, 130), "#f0dca8", 0.3, (-1, -1))
    bowl = lathe(0, 0, [*spline([(14, -210), (56, -226), (78, -258)]), (88, -260), (88, -268)])
    s.sheet(bowl, _brass(s, 90), "#f0dca8", edge=(-1, -1.5))
    s.fill("".join(star(x, -246, 7, 2, 0.7) for x in steps(-48, 48, 6)), TURQUOISE, 0.9)
    for r, top, bottom in ((104, -36, -16), (132, -18, 10)):
        step = lathe(0, 0, [(r - 6, bottom), (r - 6, top + 6), (r, top + 5), (r, top)])
        s.sheet(step, s.along(-r, 0, r, 0, "#8c6c40", "#5c3c24", "#2c1c12"), "#f0dca8", edge=(0, -1.5))
    s.fill("".join(star(x, -5, 5, 4, 0.45) for x in steps(-112, 112, 10)), TURQUOISE, 0.7)


@picture((-150, -150, 150, 150), density=110)
def sun(s):
    s.fill(sunburst(0, 0, 70, 132, 28), s.around(0, 0, 132, CREAM, "#ffe890", "#ffb040"))
    s.sheet(disc(0, 0, 74), s.around(0, 0, 74, WHITE, "#fffbe0", "#ffe490"), "#ffc860", edge=(0, 2))
    s.fill("".join(disc(*polar(0, 0, a, 64), 2.2) for a in steps(0, tau, 28)) + ring(0, 0, 56, 1.5), "#f0b040", 0.8)


@picture((-640, -640, 640, 640), density=32)
def rays(s):
    fan = "".join(poly([(0, 0), polar(0, 0, a, 640), polar(0, 0, a + pi / 20, 640)]) for a in steps(0, tau, 18)[1:])
    s.fill(fan, s.around(0, 0, 640, ("#ffe2a0", 0.7), ("#ffc880", 0.25), ("#ffc880", 0)))


@picture((-128, -100, 128, 10), tile="x", density=100)
def balustrade(s):
    profile = spline([(9, -10), (5, -18), (11, -32), (5, -56), (8, -68)])
    balusters = "".join(lathe(x, 0, profile) for x in range(-112, 128, 32))
    s.sheet(balusters + box(-128, -12, 256, 22), s.down(-70, 0, "#3c2c30", "#5c4038"), "#b08c70", edge=(-1, 0))
    s.sheet(box(-128, -80, 256, 14), "#54403c", "#b08c70")
    s.fill("".join(star(x, -73, 4, 4, 0.45) for x in range(-120, 128, 16)), TURQUOISE, 0.6)
