"""Points, lines and shapes.

A shape is a string of SVG path data. All outlines wind the same way, so shapes are united with `+` and a whole plane is
cut as one sheet of paper. Angles are radians, y points down, and a world unit is 64 px.
"""

import random
from math import atan2, cos, hypot, pi, sin, tau

UNIT = 64
UP, DOWN = -pi / 2, pi / 2

# Seeded afresh for each picture, so that editing one never reshuffles another.
rng = random.Random()
rnd = rng.uniform


def lerp(a, b, t):
    """The value a share t of the way from a to b."""
    return a + (b - a) * t


def mix(a, b, t):
    """The colour a share t of the way from a to b."""
    return "#" + "".join("%02x" % round(lerp(int(a[i : i + 2], 16), int(b[i : i + 2], 16), t)) for i in (1, 3, 5))


def steps(a, b, n):
    """n + 1 even values from a to b."""
    return [lerp(a, b, i / n) for i in range(n + 1)]


def scatter(a, b, gap):
    """Positions from a to b, unevenly about `gap` apart."""
    while a < b:
        yield a
        a += gap * rnd(0.5, 1.5)


def noise(wavelength, octaves=3, period=None):
    """A smooth random function of x, roughly within -1..1. With a period it repeats exactly."""
    table = [rnd(-1, 1) for _ in range(256)]
    waves = max(1, round(period / wavelength)) if period else 256
    wavelength = period / waves if period else wavelength

    def at(x):
        total = 0
        for octave in range(octaves):
            i, f = divmod(x / wavelength * 2**octave, 1)
            a, b = (table[(int(j) % (waves << octave) + 37 * octave) % 256] for j in (i, i + 1))
            total += lerp(a, b, f * f * (3 - 2 * f)) / 2**octave
        return total

    return at


def polar(x, y, a, r):
    """The point r away from (x, y) at angle a."""
    return x + cos(a) * r, y + sin(a) * r


def arc(x, y, r, a0=0, a1=tau, n=40, squash=1):
    """Points along a circle, or an ellipse if squashed."""
    return [(x + cos(a) * r, y + sin(a) * r * squash) for a in steps(a0, a1, n)]


def place(pts, x, y, k=1, a=0, flip=1):
    """Points mirrored by `flip`, scaled by k, turned by a and moved to (x, y)."""
    c, s = cos(a) * k, sin(a) * k
    return [(x + u * flip * c - v * s, y + u * flip * s + v * c) for u, v in pts]


def mirror(half):
    """A right half joined to its reflection."""
    return half + [(-x, y) for x, y in reversed(half)]


def spline(pts, n=8, closed=False):
    """A smooth line through the points, n steps to each span."""
    p = [pts[-1], *pts, *pts[:2]] if closed else [pts[0], *pts, pts[-1]]
    out = []
    for four in zip(p, p[1:], p[2:], p[3:]):
        for t in steps(0, 1, n)[:-1]:
            out.append(
                tuple(
                    b + t * ((c - a) + t * ((2 * a - 5 * b + 4 * c - d) + t * (3 * (b - c) + d - a))) / 2
                    for a, b, c, d in zip(*four)
                )
            )
    return out if closed else out + [pts[-1]]


def roughen(pts, amount, gap=16):
    """The line with a jittered point about every `gap`."""
    out = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        for t in steps(0, 1, max(1, int(hypot(x1 - x0, y1 - y0) / gap)))[:-1]:
            out.append((lerp(x0, x1, t) + rnd(-amount, amount), lerp(y0, y1, t) + rnd(-amount, amount)))
    return out + [pts[-1]]


def soften(pts, t=0.2):
    """Cut the corners off a closed outline."""
    return [(lerp(a[0], b[0], u), lerp(a[1], b[1], u)) for a, b in zip(pts, pts[1:] + pts[:1]) for u in (t, 1 - t)]


def height(pts, x):
    """The y of a left-to-right line at x."""
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x < x1:
            return lerp(y0, y1, (x - x0) / (x1 - x0))
    return pts[0][1] if x < pts[0][0] else pts[-1][1]


def heading(pts, i):
    """The direction of a line at its point i."""
    a, b = pts[max(i - 1, 0)], pts[min(i + 1, len(pts) - 1)]
    return atan2(b[1] - a[1], b[0] - a[0])


def walk(x, y, a, length, bend=0, wobble=0, coil=0, n=14):
    """A growing line: `bend` arcs it, `wobble` gnarls it, `coil` winds its tip."""
    pts, phase = [(x, y)], rnd(0, tau)
    for t in steps(0, 1, n)[1:]:
        pts.append(polar(*pts[-1], a + bend * t + coil * t**3 + wobble * sin(phase + t * 7), length / n))
    return pts


def sag(x0, y0, x1, y1, drop, n=24):
    """A rope between two points."""
    return [(lerp(x0, x1, t), lerp(y0, y1, t) + drop * 4 * t * (1 - t)) for t in steps(0, 1, n)]


def trace(pts):
    """An open line, for stroking."""
    return "M" + " ".join("%.1f %.1f" % p for p in pts)


def poly(pts, hole=False):
    """A closed outline; a hole is cut out of the shape that it is added to."""
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(pts, pts[1:] + pts[:1]))
    return trace(pts[::-1] if (area < 0) != hole else pts) + "Z"


def box(x, y, w, h):
    """A rectangle from its top left corner."""
    return poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])


def disc(x, y, r, ry=None, hole=False):
    """A circle, or an ellipse with `ry`."""
    half = f"a{r:.1f} {ry or r:.1f} 0 0 {int(not hole)} "
    return f"M{x - r:.1f} {y:.1f}{half}{2 * round(r, 1):.1f} 0{half}{-2 * round(r, 1):.1f} 0Z"


def ring(x, y, r, w):
    """A hoop of outer radius r and thickness w."""
    return disc(x, y, r) + disc(x, y, r - w, hole=True)


def ribbon(pts, w0, w1=None):
    """A stroke as an outline; the width tapers w0 to w1, or is a function of 0..1."""
    width = w0 if callable(w0) else lambda t: lerp(w0, w0 if w1 is None else w1, t)
    sides = [
        [polar(*p, heading(pts, i) + side, width(i / (len(pts) - 1)) / 2) for i, p in enumerate(pts)]
        for side in (UP, DOWN)
    ]
    return poly(sides[0] + sides[1][::-1])


def sliver(pts, w):
    """A stroke that is pointed at both ends."""
    return ribbon(pts, lambda t: w * sin(pi * t))


def below(pts, y):
    """Everything between a line and the height y."""
    return poly(pts + [(pts[-1][0], y), (pts[0][0], y)])


def lathe(x, y, half, k=1):
    """A turned shape, from the profile of its right half."""
    return poly(place(mirror(half), x, y, k))


def star(x, y, r, points=4, inner=0.25, a=UP):
    """A star whose notches lie at `inner` times its radius."""
    return poly([polar(x, y, a + i * pi / points, r * (inner if i % 2 else 1)) for i in range(points * 2)])


def curl(x, y, a, length, w, coil=9):
    """A tapering stroke that winds up at its tip."""
    return ribbon(walk(x, y, a, length, coil=coil, n=36), w, w * 0.35)
