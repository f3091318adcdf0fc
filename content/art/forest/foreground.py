"""Near-black pieces that pass in front of the play, along the top and the bottom of the view."""

from paint import *


def silhouette(s, d):
    s.sheet(d, FOREST.foreground, "#1a4a64", edge=(1, -1.5))


def rooted(s, d):
    """A silhouette whose foot melts into the ground behind it, for the camera may dip below it."""
    with s.faded(s.down(44, 124, WHITE, (WHITE, 0))):
        silhouette(s, d)


@picture((-480, -200, 480, 400), variants=3, density=56)
def front_canopy(s):
    """Hangs from its origin, which belongs on the top edge of the view or above it."""
    tips, side = [], (-1) ** s.variant
    d = limb(place(spline([(-300, -110), (-170, -10), (0, 36), (190, 30)]), 0, 0, flip=side), 50, 12, 90, 1, tips, 4)
    spots = tips + [(x, rnd(-70, -20)) for x in scatter(-320, 320, 80)] + [(-300 * side, -104)]
    d += "".join(clump(x, y, rnd(60, 88), 24) for x, y in spots)
    silhouette(s, d + "".join(vine(x, 0, rnd(130, 300), 20) for x in scatter(-220, 240, 150)))


@picture((-380, -330, 380, 130), variants=2, density=56)
def front_fern(s):
    mound = [(x, 120 * (x / 240) ** 2) for x in steps(-240, 240, 24)]
    rooted(s, fern(0, 16, 130 + 60 * s.variant) + poly(mound) + grass(mound, 60, 6))


@picture((-480, -150, 480, 140), variants=2, density=56)
def front_grass(s):
    wave = noise(160)
    mound = [(x, 124 * (x / 440) ** 4 + 10 * wave(x)) for x in steps(-440, 440, 60)]
    curls = "".join(
        curl(x, 20, UP + rnd(-0.3, 0.3), rnd(130, 190), 6, rng.choice((-10, 10))) for x in scatter(-200, 240, 190)
    )
    rooted(s, below(mound, 128) + grass(mound, 76, 6) + curls + rock(rnd(-200, 200), 0, 64))


@picture((-300, -900, 300, 900), density=40)
def front_trunk(s):
    """Taller than any view; its origin is its middle."""
    trunk = spline([(-10, 900), (14, 450), (-12, 0), (20, -450), (0, -900)], 10)
    d = ribbon(trunk, 150, 100) + limb(walk(*trunk[26], -0.9, 150, -0.4, 0.2), 44, 16, 70, 1, [])
    silhouette(s, d + sprig([(x + 70 * sin(i * 0.22), y) for i, (x, y) in enumerate(roughen(trunk[2:30], 1, 16))], 28))
