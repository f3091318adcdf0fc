"""Near-black pieces that pass in front of the play, along the top and the bottom of the view."""

from paint import *


def silhouette(s, d):
    s.sheet(d, TREETOPS.foreground, "#6c3848", edge=(1.2, -1.2))


@picture((-480, -200, 480, 400), variants=2, density=56)
def front_canopy(s):
    """Hangs from its origin, which belongs on the top edge of the view or above it."""
    tips = []
    bough = place(spline([(-300, -110), (-170, -10), (0, 36), (190, 30)]), 0, 0, flip=(-1) ** s.variant)
    d = limb(bough, 44, 10, 90, 1, tips, 4)
    d += "".join(clump(x, y, rnd(56, 84), 26) for x, y in tips + [(x, rnd(-70, -20)) for x in scatter(-320, 320, 80)])
    silhouette(s, d + "".join(vine(x, 0, rnd(130, 300), 20) for x in scatter(-220, 240, 150)))


@picture((-440, -300, 440, 230), variants=2, density=56)
def front_leaves(s):
    d = "".join(clump(x, 20 + x * x / 900, rnd(100, 140), 28) for x in scatter(-240, 260, 90))
    shoots = [walk(x, 30, UP + a, rnd(170, 230), a, n=10) for x in scatter(-130, 150, 120) for a in [rnd(-0.6, 0.6)]]
    silhouette(s, d + "".join(sprig(shoot, 40, 5) for shoot in shoots))
