"""Glows, mist, beams and specks."""

from .geometry import box, disc, mix, place, poly, rnd, scatter, sliver, spline, steps, walk


def glow(s, x, y, r, colour, op=.6, squash=1, screen=True):
    """A soft round light."""
    falloff = [(colour, op * (1 - t) ** 2.2) for t in steps(0, 1, 8)]
    s.fill(disc(x, y, r, r * squash), s.around(x, y, r, *falloff, squash=squash), screen=screen)


def mist(s, y, h, colour, op=.5):
    """A band of mist right across the stage, reaching h above and below y."""
    s.fill(box(s.left, y - h, s.width, 2 * h), s.down(y - h, y + h, *[(colour, op * k) for k in (0, .2, .7, .6, 0)]))
    wisps = ''.join(sliver(walk(x, y + rnd(-.6, .3) * h, 0, rnd(300, 600), wobble=.09), rnd(12, 34))
                    for x in scatter(s.left - (0 if s.tile else 200), s.right, 190))
    s.fill(wisps, colour, op * .45, blur=8)


def shaft(s, x0, y0, x1, y1, w0, w1, colour, op=.3):
    """A beam of light that widens from w0 to w1 and fades on its way down."""
    paint = s.down(y0, y1, colour, (colour, .6), (colour, 0))
    for rays, soft in (([(-.5, .5)], 9), ([(u, u + rnd(.04, .16)) for u in scatter(-.5, .4, .26)], 2)):
        d = ''.join(poly([(x0 + a * w0, y0), (x0 + b * w0, y0), (x1 + b * w1, y1), (x1 + a * w1, y1)]) for a, b in rays)
        s.fill(d, paint, op * (1 if soft > 2 else .55), blur=soft, screen=True)


def motes(s, n, x0, y0, x1, y1, colour, size=2.4):
    """Glowing specks strewn over a rectangle."""
    for _ in range(n):
        x, y, r = rnd(x0, x1), rnd(y0, y1), size * rnd(.4, 1)
        glow(s, x, y, r * 9, colour, .55, screen=False)
        s.fill(disc(x, y, r), mix(colour, '#ffffff', .55))


def flame(x, y, size, a=0):
    """A flame standing on (x, y)."""
    return poly(place(spline([(0, 0), (-.27, -.14), (-.3, -.42), (-.2, -.66), (-.14, -.52), (-.02, -.78), (.1, -1.08),
                              (.15, -.74), (.2, -.56), (.28, -.66), (.33, -.34), (.24, -.1)], 5, True), x, y, size, a))
