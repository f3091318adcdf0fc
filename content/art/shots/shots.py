"""What the characters shoot and conjure. Whatever flies is drawn pointing down."""

from math import tau

from paint import *

_DENSITY = 130


def _glow(s, y, r, colour, strength, squash=1):
    s.fill(disc(0, y, r, r * squash),
           s.around(0, y, r, (colour, strength), (colour, strength * 0.35), (colour, 0), squash=squash))


@picture((-14, -24, 14, 76), density=_DENSITY)
def arrow(s):
    """Its origin is near the nock, so that it starts from the bowstring."""
    _glow(s, 60, 14, "#ffe9a8", 0.5)
    s.line([(0, -18), (0, 54)], "#c98a4a", 3)
    s.line([(0.7, -18), (0.7, 54)], "#ffe2b0", 1.1)
    for side, colour in ((-1, "#f04a45"), (1, "#fff4dc")):
        s.fill(poly([(side, 2), (side * 7.5, -8), (side * 7, -22), (side, -14)]), colour)
    s.fill(poly([(0, 71), (-6.5, 50), (0, 54), (6.5, 50)]), "#aab4e6")
    s.fill(poly([(0, 71), (0, 54), (6.5, 50)]), "#ffffff")


@picture((-22, -22, 22, 22), density=_DENSITY)
def rock(s):
    s.fill(poly([(-17, -6), (-7, -17), (10, -15), (18, -1), (11, 15), (-6, 17), (-17, 8)]), "#8d93b4")
    s.fill(poly([(-17, -6), (-7, -17), (10, -15), (18, -1), (2, -5)]), "#d6dbee")
    s.fill(poly([(18, -1), (11, 15), (-6, 17), (2, -5)]), "#646a94")


def _spear(s, light, shade, halo):
    _glow(s, 52, 26, halo, 0.7, squash=1.6)
    s.line([(0, -70), (0, 44)], halo, 9, 0.5, blur=3)
    s.line([(0, -70), (0, 44)], light, 3)
    s.fill(star(0, -72, 9), light)
    s.fill(poly([(0, 88), (-9, 56), (0, 42), (9, 56)]), shade)
    s.fill(poly([(0, 88), (0, 42), (9, 56)]), light)
    s.fill(sliver(spline([(-17, 52), (-10, 39), (0, 35), (10, 39), (17, 52)]), 6), "#ffc53d")


_SPEAR_VIEW = (-28, -86, 28, 96)


@picture(_SPEAR_VIEW, density=_DENSITY)
def spear_forming(s):
    _spear(s, "#ffffff", "#dff4ff", "#bfe8ff")


@picture(_SPEAR_VIEW, density=_DENSITY)
def spear(s):
    _spear(s, "#f4f8ff", "#8fa8f0", "#58c8ff")


@picture(_SPEAR_VIEW, density=_DENSITY)
def spear_armed(s):
    _spear(s, "#fffbe0", "#ffb030", "#ffc53d")


@picture((-36, -72, 36, 36), density=_DENSITY)
def bolt(s):
    """A falling star."""
    _glow(s, 0, 36, "#a070ff", 0.75)
    s.fill(poly([(-12, 0), (0, -72), (12, 0)]), s.down(-72, 0, ("#8c6cff", 0), ("#d8c4ff", 0.9)))
    s.fill(star(0, 0, 17, 4, 0.3, tau / 8), "#ffd870")
    s.fill(star(0, 0, 27), "#fffbe8")


def _seal(s, colour, points):
    _glow(s, 0, 50, colour, 0.4)
    s.fill(ring(0, 0, 38, 1.8) + ring(0, 0, 29, 1), colour)
    for i in range(points):
        s.fill(star(*polar(0, 0, tau * i / points, 38), 9 if i % 2 else 5, a=tau * i / points), "#ffffff")


@picture((-52, -52, 52, 52), density=_DENSITY)
def ladies_seal(s):
    _seal(s, "#9fe0ff", 6)


@picture((-52, -52, 52, 52), density=_DENSITY)
def queen_seal(s):
    _seal(s, "#d0a8ff", 10)


@picture((-64, -64, 64, 64), density=_DENSITY)
def amplifier(s):
    """A spearhead of sunlight in a gold ring."""
    _glow(s, 0, 64, "#ffc53d", 0.6)
    s.fill(star(0, 0, 46, 8, 0.55, tau / 16), "#ffd870", 0.55)
    s.fill(ring(0, 0, 28, 4.5), "#ffc53d")
    s.fill(poly([(0, -42), (-15, 8), (0, 28), (15, 8)]), "#ffb030")
    s.fill(poly([(0, -42), (0, 28), (15, 8)]), "#fffbe0")
