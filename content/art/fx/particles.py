"""White pictures for particles and lights. Each is about one unit across, and takes its colour from a tint."""

from paint import *

ONE_UNIT = (-32, -32, 32, 32)
SHADE = "#b4b4b4"


def falloff(s, r, power, strength=1):
    s.fill(disc(0, 0, r), s.around(0, 0, r, *[(WHITE, strength * (1 - t) ** power) for t in steps(0, 1, 16)]))


@picture(ONE_UNIT, density=192)
def glow(s):
    falloff(s, 32, 2.2)


@picture(ONE_UNIT, density=64)
def dot(s):
    s.fill(disc(0, 0, 31), s.around(0, 0, 31, WHITE, WHITE, (WHITE, 0.8), (WHITE, 0.25), (WHITE, 0)))


@picture(ONE_UNIT, density=96)
def mote(s):
    """A bright speck in its own halo: a firefly, or dust in a sunbeam."""
    falloff(s, 32, 2.2, 0.6)
    s.fill(disc(0, 0, 3.6), WHITE)


@picture(ONE_UNIT, density=128)
def spark(s):
    falloff(s, 22, 2, 0.7)
    s.fill(star(0, 0, 31, 4, 0.14) + star(0, 0, 13, 4, 0.25, pi / 4), WHITE)


@picture(ONE_UNIT, density=128)
def star(s):
    s.fill(star(0, 2, 31, 5, 0.48), WHITE)


@picture(ONE_UNIT, density=128)
def smoke(s):
    puffs = [(*polar(0, 0, a, rnd(13, 17)), rnd(10, 14)) for a in steps(0, tau, 7)[1:]]
    s.fill(disc(0, 0, 18) + "".join(disc(*puff) for puff in puffs), s.down(-20, 30, WHITE, "#d0d0d0"), blur=0.7)
    s.fill(sliver([polar(0, 1, 2.6 + t * 9, 15 * (1 - t * 0.9)) for t in steps(0, 1, 40)], 2.4), SHADE, 0.6)


@picture(ONE_UNIT, density=128)
def flame(s):
    s.fill(flame(0, 30, 56), WHITE, blur=0.4)


@picture(ONE_UNIT)
def leaf(s):
    s.fill(leaf(-25, 0, 0, 55, 0.5) + ribbon([(-31, 2), (-20, 0)], 2.5), s.down(-12, 14, WHITE, "#d0d0d0"))
    s.fill(sliver([(x, 0) for x in steps(-26, 24, 8)], 2.2), SHADE)


@picture(ONE_UNIT)
def feather(s):
    quill = walk(-30, 6, -0.45, 60, 0.55, n=20)
    barbs = "".join(
        leaf(*quill[i], heading(quill, i) + side * 0.65, 17 * sin(pi * (0.1 + i / 24)), 0.2)
        for i in range(3, 19)
        for side in (-1, 1)
    )
    s.fill(barbs, WHITE)
    s.fill(ribbon(quill, 2.4, 0.6), SHADE)


@picture(ONE_UNIT, density=256)
def ring(s):
    s.line(disc(0, 0, 28), WHITE, 3, 0.6, blur=1.2)
    s.line(disc(0, 0, 28), WHITE, 1.6)


@picture((-160, 0, 160, 640), density=32)
def shaft(s):
    """A beam ten units long that hangs from its origin."""
    with s.faded(s.down(0, 640, (WHITE, 0), *[WHITE] * 7)):
        shaft(s, 0, 0, 0, 640, 60, 230, WHITE, 0.7)


@picture(ONE_UNIT, density=64)
def chip(s):
    boulder(s, 0, 0, 26, Tone(WHITE, WHITE, "#d8d8d8", "#808080"), 0.8)


@picture(ONE_UNIT, density=64)
def droplet(s):
    s.fill(poly([(0, -30), *arc(0, 12, 18, -0.45, pi + 0.45)]), s.down(-20, 30, WHITE, "#d0d0d0"))


@picture(ONE_UNIT, density=8)
def white(s):
    s.fill(s.frame, WHITE)
