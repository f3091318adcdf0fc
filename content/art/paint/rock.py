"""Hills, cliffs, stones and crystals."""

from math import atan2, cos, hypot, pi, sin, tau

from .geometry import UP, lerp, mix, noise, place, polar, poly, rnd, roughen, soften, steps
from .light import glow


def ridge(s, y, amount, wavelength, octaves=4):
    """A skyline right across the stage, which joins up with itself."""
    wave = noise(wavelength, octaves, s.width)
    return [(x, y + wave(x) * amount) for x in steps(s.left, s.right, int(s.width / 8))]


def rock(x, y, r, squash=0.7):
    """A rounded stone."""
    return poly(
        soften(
            [(x + cos(a) * r * rnd(0.8, 1.1), y + sin(a) * r * squash * rnd(0.8, 1.1)) for a in steps(0, tau, 8)[:-1]],
            0.16,
        )
    )


def chisel(s, pts, x, y, light, face, deep):
    """Bevel an outline into facets lit from the upper left."""
    k = rnd(0.45, 0.7)
    inner = [(lerp(x - 4, u, k), lerp(y - 2, v, k)) for u, v in pts]
    s.fill(poly(pts), face)
    for i in range(len(pts)):
        lit = cos(atan2(pts[i][1] + pts[i - 1][1] - 2 * y, pts[i][0] + pts[i - 1][0] - 2 * x) + 2)
        s.fill(
            poly([pts[i - 1], pts[i], inner[i], inner[i - 1]]), mix(face, light if lit > 0 else deep, abs(lit) * 0.8)
        )


def boulder(s, x, y, r, tone, squash=0.75):
    """A faceted stone in the colours of the ground."""
    pts = [
        (x + cos(a) * r * rnd(0.85, 1.15), y + sin(a) * r * squash * rnd(0.85, 1.15))
        for a in steps(0.3, tau + 0.3, 7)[:-1]
    ]
    chisel(s, pts, x, y, mix(tone[2], tone[1], 0.6), tone[2], tone[3])


def boulder_heap(s, r, tone):
    """A boulder that rests on the origin, with a smaller one on either side."""
    for x, k in ((0, 1), (r * 0.95, 0.5), (-r * 0.95, 0.32)):
        boulder(s, x, -r * k * 0.42, r * k, tone)


def crags(s, spots, paint, light, op):
    """Peaks (x, foot, height, width), each with a face turned to the key light."""
    for x, y, h, w in spots:
        side, peak = (1 if x < s.light[0] else -1), (x + rnd(-0.1, 0.1) * w, y - h)
        flanks = [
            roughen(
                [
                    peak,
                    (x + u * w * 0.13, y - h * rnd(0.72, 0.86)),
                    (x + u * w * 0.24, y - h * rnd(0.62, 0.7)),
                    (x + u * w * 0.33, y - h * rnd(0.25, 0.45)),
                    (x + u * w * 0.62, y + 60),
                ],
                3.5,
                13,
            )
            + [(x + u * w * 0.7, y + 260)]
            for u in (side, -side)
        ]
        d = poly(flanks[0] + flanks[1][::-1])
        s.fill(d, paint)
        with s.inside(d):
            spine = roughen(
                [
                    peak,
                    (x + side * w * 0.05, y - h * 0.55),
                    (x - side * w * 0.04, y - h * 0.4),
                    (x + side * w * 0.2, y + 40),
                ],
                6,
                17,
            )
            s.fill(
                poly(spine + [(x + side * w, y + 40), (x + side * w, y - h)]), s.down(y - h, y, (light, op), (light, 0))
            )


def stalactite(x, y, length, w):
    """A negative length makes a stalagmite or a crag."""
    lean, sides = rnd(-0.25, 0.25) * w, []
    for side in (-1, 1):
        lump = noise(0.2, 2)
        sides.append(
            [
                (
                    x + lean * t + side * w / 2 * (0.62 * (1 - t) ** 0.8 + 0.6 * (1 - t) ** 5) * (1 + 0.24 * lump(t)),
                    y + length * t,
                )
                for t in steps(0, 1, 16)
            ]
        )
    return poly(sides[0] + sides[1][::-1])


def cliff(x, y, w, foot):
    """The two flanks of a stack of weathered beds, as one outline."""
    sides = []
    for side in (-1, 1):
        belly, pts, v = noise(170, 2), [(x + side * w * 0.4, y)], y + 6
        while v < foot:
            u, bed = x + side * w * (
                0.47 + 0.13 * belly(v) + rnd(-0.04, 0.04) - 0.16 * sin(min(pi, (v - y) / w * 1.3)) + (v - y) / 1500
            ), rnd(12, 44)
            pts += [(u, v), (u + rnd(-3, 3), v + bed)]
            v += bed + 5
        sides.append(pts)
    return poly(sides[0] + sides[1][::-1])


def cells(x0, y0, x1, y1, w, h):
    """Close-fitting stones, each as (centre, outline)."""
    seeds = {
        (i, j): (i + j % 2 / 2 + rnd(-0.42, 0.42), j + rnd(-0.42, 0.42))
        for i in range(-2, int((x1 - x0) / w) + 2)
        for j in range(-1, int((y1 - y0) / h) + 2)
    }
    for (i, j), (u, v) in seeds.items():
        near = [(i + a, j + b) for a in range(-2, 3) for b in range(-2, 3) if a or b]
        pts = cell((u, v), [seeds[key] for key in near if key in seeds])
        yield (x0 + u * w, y0 + v * h), [(x0 + a * w, y0 + b * h) for a, b in pts]


def cell(seed, neighbours):
    """The outline of what lies nearer to a seed than to its neighbours, less a joint. Seeds are about 1 apart."""
    u, v = seed
    pts = place([(-1, -1), (1, -1), (1, 1), (-1, 1)], u, v)
    for p, q in neighbours:
        span, kept = hypot(p - u, q - v), []
        over = [((a - u) * (p - u) + (b - v) * (q - v)) / span - span / 2 + 0.04 for a, b in pts]
        for n, a in enumerate(pts):
            m = (n + 1) % len(pts)
            if over[n] <= 0:
                kept.append(a)
            if over[n] * over[m] < 0:
                t = over[n] / (over[n] - over[m])
                kept.append((lerp(a[0], pts[m][0], t), lerp(a[1], pts[m][1], t)))
        pts = kept
    return pts


def blocks(x0, y0, x1, y1, w, h):
    """Coursed masonry, each block as (centre, outline)."""
    for y in range(int(y0), int(y1), h):
        x = x0 - rnd(0, w)
        while x < x1:
            e = x + w * rnd(0.7, 1.35)
            corners = [(x + 1.5, y + 1.5), (e - 1.5, y + 1.5), (e - 1.5, y + h - 1.5), (x + 1.5, y + h - 1.5)]
            yield ((x + e) / 2, y + h / 2), [
                (a + rnd(-0.8, 0.8), b + rnd(-0.8, 0.8)) for a, b in soften(corners, rnd(0.02, 0.07))
            ]
            x = e


def crystals(s, x, y, size, light, shade, a=0, shine=0.5):
    """A cluster of five crystals, leaning by a."""
    if shine:
        glow(s, *polar(x, y, a + UP, size * 0.4), size * 2.1, light, shine)
    for u, k in ((-1, 0.42), (1, 0.48), (-0.5, 0.7), (0.48, 0.76), (0, 1)):
        at = (*polar(x, y, a, u * size * 0.2), size * k * rnd(0.88, 1.05), a + u * 0.75 + rnd(-0.08, 0.08))
        s.fill(poly(place([(-0.1, 0.1), (-0.15, -0.74), (0, -1), (0.15, -0.76), (0.1, 0.1)], *at)), shade)
        s.fill(
            poly(place([(-0.1, 0.1), (-0.15, -0.74), (0, -1), (0.03, -0.72), (0.02, 0.1)], *at)),
            s.around(x, y, size * k, shade, light),
        )
        s.fill(poly(place([(-0.15, -0.74), (0, -1), (0.03, -0.72)], *at)), mix(light, "#ffffff", 0.6 if shine else 0.1))
