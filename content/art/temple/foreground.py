"""Near-black pieces that pass in front of the play, along the top and the bottom of the view."""

from paint import *


def silhouette(s, d):
    s.sheet(d, TEMPLE.foreground, "#4a3a22", edge=(1, -1.5))


def rooted(s, d):
    """A silhouette whose foot melts into the ground behind it, for the camera may dip below it."""
    with s.faded(s.down(44, 124, WHITE, (WHITE, 0))):
        silhouette(s, d)


def mound(r):
    wave = noise(120)
    return below([(x, 124 * abs(x / r) ** 3 + 10 * wave(x)) for x in steps(-r, r, 40)], 136)


@picture((-420, -140, 420, 380), variants=2, density=56)
def front_creepers(s):
    """Hangs from its origin, which belongs on the top edge of the view or above it."""
    d = "".join(clump(x, rnd(-20, 24) - (x / 40) ** 2, rnd(60, 84), 22) for x in scatter(-280, 290, 56))
    silhouette(s, d + "".join(vine(x, 0, rnd(130, 320), 21) for x in scatter(-200, 220, 90)))


@picture((-380, -330, 380, 150), variants=2, density=56)
def front_fern(s):
    rooted(s, fern(0, 16, 120 + 55 * s.variant) + mound(250))


@picture((-420, -190, 420, 150), density=56)
def front_urns(s):
    rooted(s, mound(400) + urn(-60, 16, 1.8) + urn(30, 16, 1.1) + rock(130, 4, 54) + fern(-190, 24, 120))


@picture((-140, -900, 140, 900), density=40)
def front_column(s):
    """Taller than any view; its origin is its middle."""
    collars = "".join(
        lathe(0, y, [(56, -34), (68, -28), (68, -16), (60, -12), (60, 12), (68, 16), (68, 28), (56, 34)])
        for y in (-640, -250, 330)
    )
    silhouette(
        s, box(-56, -900, 112, 1800) + collars + sprig([(62 * sin(i * 0.2), -700 + i * 16) for i in range(64)], 28)
    )
