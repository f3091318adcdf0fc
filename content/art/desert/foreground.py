"""Near-black pieces that pass in front of the play, along the top and the bottom of the view."""

from paint import *


def silhouette(s, d):
    s.sheet(d, DESERT.foreground, "#5c2440")


def rooted(s, d):
    """A silhouette whose foot melts into the ground behind it, for the camera may dip below it."""
    with s.faded(s.down(44, 124, WHITE, (WHITE, 0))):
        silhouette(s, d)


def mound(r):
    wave = noise(160)
    return [(x, 124 * abs(x / r) ** 3 + 10 * wave(x)) for x in steps(-r, r, 40)]


@picture((-480, -190, 480, 340), variants=2, density=56)
def front_fronds(s):
    """Hangs from its origin, which belongs on the top edge of the view or above it."""
    stems = [
        walk(0, -70, DOWN + u * 1.5 + rnd(-0.1, 0.1), rnd(230, 280) + 130 * abs(u), -u * 0.6, n=26)
        for u in steps(-1, 1, 3 + s.variant)
    ]
    silhouette(s, "".join(frond(stem, 70, 0.8, 0.1) for stem in stems))


@picture((-320, -260, 320, 150), variants=2, density=56)
def front_agave(s):
    rooted(s, agave(0, 14, 130 + 45 * s.variant) + below(mound(260), 136) + grass(mound(260), 44, 9))


@picture((-480, -260, 480, 150), variants=2, density=56)
def front_rubble(s):
    line = mound(440)
    d = below(line, 136) + grass(line, 44, 9) + rock(-150, 0, 70, 0.55) + rock(190, 10, 56, 0.6)
    rooted(s, d + urn(-20, 20, 1.6) + (agave(110, 14, 120) if s.variant == 2 else urn(70, 20, 1)))
