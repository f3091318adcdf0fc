"""Arches, columns, towers and their ornaments."""

from math import cos, pi, sin, tau

from .geometry import (DOWN, UP, arc, box, disc, heading, lathe, lerp, mirror, mix, place, polar, poly, ribbon, rnd,
                       rng, roughen, scatter, spline, star, steps, trace, walk)
from .plants import leaf
from .sky import bolt


def arch(x, y, w, foot, pointed=0):
    """An opening that springs at y, round or drawn up to a point."""
    r = w / 2 * (1 + pointed)
    half = [
        (max(0, w / 2 - r + r * cos(a)), -r * sin(a))
        for a in steps(0, pi / 2, 30)
        if w / 2 - r + r * cos(a) > -r * 0.06
    ]
    return place(mirror([(w / 2, foot - y)] + half), x, y)


def voussoirs(x, y, r, thick, n, a0=pi, a1=tau):
    """The n wedge stones of an arch."""
    edges = steps(a0, a1, n)
    return "".join(
        poly(arc(x, y, r, a + 0.008, b - 0.008, 3) + arc(x, y, r + thick * rnd(0.9, 1.08), b - 0.008, a + 0.008, 3))
        for a, b in zip(edges, edges[1:])
    )


def column(x, y, h, w, broken=False):
    """The outline of a column standing on (x, y)."""
    r = w / 2
    d = lathe(
        x,
        y,
        [
            (r * 1.5, 30),
            (r * 1.5, -r * 0.4),
            (r * 1.25, -r * 0.4),
            (r * 1.35, -r * 0.6),
            (r * 1.2, -r * 0.8),
            (r, -r * 0.9),
        ],
    )
    if broken:
        tilt = rng.choice((-1, 1)) * r * 0.6
        return d + poly(
            [(x - r, y)]
            + roughen(
                [
                    (x - r * 0.92, y - h - tilt),
                    (x - r * 0.2, y - h - tilt * 1.1),
                    (x + r * 0.1, y - h + tilt * 0.5),
                    (x + r * 0.92, y - h + tilt),
                ],
                r * 0.14,
                r * 0.25,
            )
            + [(x + r, y)]
        )
    bell = [(r * (0.88 + 0.75 * t**2.4), -h + r * lerp(1.9, 0.45, t)) for t in steps(0, 1, 8)]
    return d + lathe(
        x,
        y,
        [
            (r, 0),
            (r * 0.86, -h + r * 2.3),
            (r * 1.05, -h + r * 2.25),
            (r * 1.05, -h + r * 2),
            *bell,
            (r * 1.35, -h + r * 0.4),
            (r * 1.7, -h + r * 0.35),
            (r * 1.7, -h),
        ],
    )


def carved_column(s, x, y, h, w, light, shade, broken=False, band=None, flip=1):
    """A fluted, cracked column, lit from the left unless flipped."""
    d, r = column(x, y, h, w, broken), w / 2
    s.sheet(
        d,
        s.along(x - flip * r * 1.2, 0, x + flip * r * 1.2, 0, light, mix(light, shade, 0.6), shade, shade),
        mix(light, "#ffffff", 0.18),
        edge=(-1.5 * flip, -1.5),
    )
    with s.inside(d):
        top = y - h + (-r if broken else r * 2.4)
        s.fill(
            "".join(box(x + sin(a) * r * 0.86 - 1, top, 3 * cos(a), y - r - top) for a in steps(-1.1, 1.1, 5)),
            s.dark,
            0.22,
        )
        joints = [*scatter(top + w, y - r * 2, w * 1.3), y - r * 0.9, y - r * 0.4] + (
            [] if broken else [top - r * 0.4, y - h + r * 0.4]
        )
        s.line("".join(trace(roughen([(x - w, v), (x + w, v)], 0.8)) for v in joints), s.dark, 1.8, 0.35)
        s.fill(
            "".join(
                ribbon(bolt(x + u * r, v, x + u * r * rnd(-0.3, 0.4), v + rnd(20, 50), 8, 3), 3, 0)
                for v in scatter(top + 20, y - r * 2, 90)
                for u in [rng.choice((-1, 1))]
            ),
            s.dark,
            0.4,
        )
        if not broken:
            s.line(
                "".join(
                    leaf(x + u * r * 0.7, y - h + r * 1.95, UP + u * 0.42, r * 1.55, 0.28) for u in steps(-1, 1, 4)
                ),
                band or mix(light, "#ffffff", 0.1),
                1.3,
                0.55,
            )
        for v in (top + 6, y - r * 3.2) if band else ():
            s.fill(box(x - w, v, 2 * w, r * 0.8), shade)
            s.fill(
                box(x - w, v, 2 * w, 2)
                + box(x - w, v + r * 0.8, 2 * w, 2)
                + "".join(star(x + u * r, v + r * 0.42, r * 0.26, 2, 0.7) for u in steps(-0.8, 0.8, 4)),
                band,
                0.7,
            )


def tower(x, y, h, w):
    """A turret with a pointed roof."""
    r = w / 2
    return lathe(
        x,
        y,
        [
            (r, 60),
            (r * 0.85, -h * 0.55),
            (r * 1.2, -h * 0.59),
            (r * 1.2, -h * 0.66),
            (r * 1.45, -h * 0.66),
            (r * 0.6, -h * 0.78),
            (r * 0.1, -h * 0.97),
            (0, -h * 1.1),
        ],
    )


def castle(x, y, size):
    """A huddle of towers."""
    return box(x - size * 0.36, y - size * 0.2, size * 0.72, size * 0.6) + "".join(
        tower(x + u * size, y, size * k, size * 0.12)
        for u, k in ((-0.38, 0.45), (-0.22, 0.7), (-0.1, 0.55), (0.02, 1), (0.17, 0.76), (0.35, 0.52))
    )


def chain(x, y0, y1, k=1):
    """Links from y1 up to y0."""
    d = ""
    for i in range(int((y1 - y0) / (20 * k)) + 1):
        y = y1 - i * 20 * k
        d += (
            disc(x, y - 7 * k, 5 * k, 8 * k)
            + disc(x, y - 7 * k, 2.4 * k, 5 * k, True)
            + box(x - 1.4 * k, y - 23 * k, 2.8 * k, 12 * k)
        )
    return d


def gear(x, y, r, spokes=6):
    """A spoked cog."""
    teeth, a = int(r / 5) + 6, rnd(0, 1)
    d = poly(
        [
            polar(x, y, a + (i + u) * tau / teeth, r * k)
            for i in range(teeth)
            for u, k in ((0, 0.87), (0.15, 1), (0.45, 1), (0.6, 0.87))
        ]
    )
    return (
        d
        + disc(x, y, r * 0.68, hole=True)
        + disc(x, y, r * 0.2)
        + "".join(ribbon([(x, y), polar(x, y, a + b, r * 0.75)], r * 0.12) for b in steps(0, tau, spokes)[1:])
    )


def armillary(x, y, r):
    """A sphere of hoops on a turned foot."""
    v = y - r * 1.7
    hoops = "".join(
        ribbon(place(arc(0, 0, r, squash=k), x, v, a=a), r * 0.06)
        for k, a in ((1, 0), (0.3, -0.4), (0.45, 1.15), (0.62, 0.4))
    )
    return (
        hoops
        + disc(x, v, r * 0.2)
        + ribbon([polar(x, v, 1.15, r * 1.2), polar(x, v, 1.15, -r * 1.35)], r * 0.05)
        + lathe(x, y, [(0.55, 0), (0.16, -0.2), (0.08, -0.42), (0.18, -0.52), (0.07, -0.72)], r)
    )


def sunburst(x, y, r0, r1, n):
    """n rays, straight and wavy by turns."""
    return "".join(
        ribbon(
            walk(*polar(x, y, a, r0), a, (r1 - r0) * (0.72 if i % 2 else 1), wobble=0.3 * (i % 2)),
            r0 * tau / n * 0.85,
            0,
        )
        for i, a in enumerate(steps(0, tau, n)[1:])
    )


def drape(s, x, w, y, light, shade, flip=1):
    """A stage curtain hung from x and tied back at height y."""
    for t in (1, 0.9, 0.72, 0.62, 0.43, 0.3, 0.14):
        fold = place(
            spline(
                [
                    (w * t, -20),
                    (w * t * 0.82, y * 0.45),
                    (w * t * 0.22, y),
                    (w * t * 0.36, y + 140),
                    (w * t * 0.42, s.bottom + 20),
                ],
                12,
            ),
            x,
            0,
            flip=flip,
        )
        s.sheet(
            poly(fold + [(x, s.bottom + 20), (x, -20)]),
            s.along(x + flip * w * (t - 0.42), 0, x + flip * w * t, w * 0.12, shade, mix(shade, light, t * 0.7)),
            s.down(0, s.bottom, mix(shade, light, t), mix(shade, light, 0.4)),
            edge=(2.5 * flip, 0),
        )


def urn(x, y, k=1):
    """A two-handled jar standing on (x, y)."""
    return lathe(x, y, spline([(11, 2), (9, -5), (21, -26), (22, -42), (9, -54), (9, -62), (14, -67)], 4), k) + "".join(
        ribbon(arc(x + u * 17 * k, y - 52 * k, 9 * k), 2.6 * k) for u in (-1, 1)
    )


def timber(s, a, b, w, face="#4a3028", rim="#a8805c"):
    """A grained beam from point a to point b."""
    s.sheet(ribbon(roughen([a, b], 0.7, 30), w), face, rim, edge=(-1.5, -1.5))
    for u in (-0.25, 0.05, 0.28):
        s.line(place(roughen([a, b], 0.9, 24), *polar(0, 0, heading([a, b], 0) + DOWN, u * w)), s.dark, 1, 0.4)
