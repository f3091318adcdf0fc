"""Glows, mist, beams and specks."""

from .geometry import box, disc, mix, place, poly, rnd, scatter, sliver, spline, steps, walk


def glow(s, x, y, r, colour, op=0.6, squash=1, screen=True):
    """A soft round light."""
    falloff = [(colour, op * (1 - t) ** 2.2) for t in steps(0, 1, 8)]
    s.fill(disc(x, y, r, r * squash), s.around(x, y, r, *falloff, squash=squash), screen=screen)


def mist(s, y, h, colour, op=0.5):
    """A band of mist right across the stage, reaching h above and below y."""
    s.fill(box(s.left, y - h, s.width, 2 * h), s.down(y - h, y + h, *[(colour, op * k) for k in (0, 0.2, 0.7, 0.6, 0)]))
    wisps = "".join(
        sliver(walk(x, y + rnd(-0.6, 0.3) * h, 0, rnd(300, 600), wobble=0.09), rnd(12, 34))
        for x in scatter(s.left - (0 if s.tile else 200), s.right, 190)
    )
    s.fill(wisps, colour, op * 0.45, blur=8)


def shaft(s, x0, y0, x1, y1, w0, w1, colour, op=0.3):
    """A beam of light that widens from w0 to w1 and fades on its way down."""
    paint = s.down(y0, y1, colour, (colour, 0.6), (colour, 0))
    for rays, soft in (([(-0.5, 0.5)], 9), ([(u, u + rnd(0.04, 0.16)) for u in scatter(-0.5, 0.4, 0.26)], 2)):
        d = "".join(poly([(x0 + a * w0, y0), (x0 + b * w0, y0), (x1 + b * w1, y1), (x1 + a * w1, y1)]) for a, b in rays)
        s.fill(d, paint, op * (1 if soft > 2 else 0.55), blur=soft, screen=True)


def motes(s, n, x0, y0, x1, y1, colour, size=2.4):
    """Glowing specks strewn over a rectangle."""
    for _ in range(n):
        x, y, r = rnd(x0, x1), rnd(y0, y1), size * rnd(0.4, 1)
        glow(s, x, y, r * 9, colour, 0.55, screen=False)
        s.fill(disc(x, y, r), mix(colour, "#ffffff", 0.55))


def flame(x, y, size, a=0):
    """A flame standing on (x, y)."""
    return poly(
        place(
            spline(
                [
                    (0, 0),
                    (-0.27, -0.14),
                    (-0.3, -0.42),
                    (-0.2, -0.66),
                    (-0.14, -0.52),
                    (-0.02, -0.78),
                    (0.1, -1.08),
                    (0.15, -0.74),
                    (0.2, -0.56),
                    (0.28, -0.66),
                    (0.33, -0.34),
                    (0.24, -0.1),
                ],
                5,
                True,
            ),
            x,
            y,
            size,
            a,
        )
    )
