"""Near-black pieces that pass in front of the play, along the top and the bottom of the view."""

from paint import *


def silhouette(s, d):
    s.sheet(d, PALACE.foreground, "#4c48a4", edge=(-1, -1.4))


@picture((-500, -140, 500, 170), density=56)
def front_swag(s):
    """Its origin belongs on the top edge of the view or above it."""
    for drop, colour in ((96, "#2a0a32"), (66, "#170620"), (34, "#0a0314")):
        cloth = sag(-480, -130, -160, 0, drop) + sag(-160, 0, 160, 0, drop) + sag(160, 0, 480, -130, drop)
        s.sheet(poly(cloth), colour, "#6c1c62", edge=(0, 2))
    tassel = [(1.5, 0), (1.5, 80), (8, 88), (4, 98), (12, 136)]
    silhouette(s, lathe(-160, 0, tassel) + lathe(160, 0, tassel))


@picture((-340, -260, 340, 140), variants=2, density=56)
def front_clutter(s):
    side, d = (-1) ** s.variant, ""
    for x, n in ((-190, 4), (-70, 1), (60, 2), (190, 5)):
        for i in range(-6, n):
            u, v, w = side * x + rnd(-12, 12) - 56, -21 * (i + 1), rnd(104, 130)
            d += disc(u, v + 10, 7, 10) + box(u, v, w, 4) + box(u, v + 17, w, 4) + box(u, v, w - 6, 21)
    for x, y, k in ((-190, -84, 0.9), (60, -42, 1.4)):
        d += disc(side * x, y - 24 * k, 25 * k) + lathe(
            side * x, y, [(7, -40), (5, -72), (10, -76), (4, -78), (6, -88)], k
        )
    silhouette(s, d + (armillary(side * -66, -20, 62) if s.variant == 1 else gear(side * -70, -50, 66)))


@picture((-400, -190, 400, 140), density=56)
def front_balustrade(s):
    baluster = spline([(15, 40), (7, 24), (18, -8), (7, -50), (13, -66)], 4)
    d = "".join(lathe(x, 0, baluster) for x in steps(-275, 275, 11)) + box(-330, -82, 660, 18) + box(-330, 38, 660, 94)
    for x in (-340, 340):
        d += lathe(x, 0, [(30, 132), (30, -86), (38, -92), (38, -104), (10, -114)]) + disc(x, -136, 26)
    silhouette(s, d)


@picture((-130, -900, 130, 900), density=40)
def front_column(s):
    """Taller than any view; its origin is its middle."""
    rings = "".join(box(-78, y, 156, 22) + box(-72, y + 30, 144, 10) for y in (-420, 380))
    silhouette(s, box(-64, -900, 128, 1800) + rings)
