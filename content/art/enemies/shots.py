"""What the enemies throw. A shot that flies point first is drawn pointing down."""

from paint import *

KEYLINE = "#2a0c2c"


def lump(r, corners=7):
    """The outline of a rough stone."""
    return [polar(0, 0, a, r * rnd(0.8, 1.1)) for a in steps(0, tau, corners)[:-1]]


@picture((-220, -220, 220, 220))
def fireball(s):
    with s.group('transform="rotate(-90)"'):
        fireball(s, 0, 0, 1.05)


@picture((-60, -60, 60, 60), density=130)
def rock(s):
    glow(s, 0, 0, 56, EMBER, 0.6, screen=False)
    spikes = star(0, 0, 31, 7, 0.55)
    s.line(spikes, KEYLINE, 3)
    s.fill(spikes, EMBER)
    chisel(s, lump(20), 0, 0, "#ffb070", "#a83420", EMBER_LO)
    s.line([(-13, -5), (-3, 1), (2, -8), (5, 4), (13, 8)], "#ffe2d0", 2)


@picture((-70, -70, 70, 70), density=130)
def web(s):
    glow(s, 0, 0, 62, EMBER, 0.55, screen=False)
    spikes = star(0, 0, 37, 8, 0.55)
    s.line(spikes, KEYLINE, 3)
    s.fill(spikes, s.around(0, 0, 37, EMBER_LO, EMBER_LO, EMBER, EMBER_HI))
    spokes = [UP + a for a in steps(0, tau, 8)]
    for a in spokes[1:]:
        s.line([(0, 0), polar(0, 0, a, 31)], "#fff0e4", 1.6)
    for r in (9, 17, 25):
        s.line([p for a in spokes for p in (polar(0, 0, a - tau / 16, r * 0.8), polar(0, 0, a, r))], "#fff0e4", 1.4)


@picture((-50, -70, 50, 60), density=130)
def sting(s):
    glow(s, 0, 0, 46, EMBER, 0.6, screen=False)
    barbs = [(0, -24), (10, -38), (7, -14), (16, -20), (0, 32)]
    s.line(poly(mirror(barbs)), KEYLINE, 3)
    s.fill(poly(mirror(barbs)), EMBER)
    s.fill(poly([(0, -22), (-4, -10), (-10, -12), (0, 27)]), "#ffe2d0")


@picture((-200, -200, 200, 200), density=16)
def rock_piece(s):
    """Drawn large, because a burst shrinks it to a tenth."""
    chisel(s, lump(170, 5), 0, 0, "#ffb070", "#a83420", EMBER_LO)


@picture((-4, -64, 4, 0))
def thread(s):
    s.fill(box(-0.8, -64, 1.6, 64), "#e0f0ff", 0.8)
