"""Stars, sun and moon, clouds and lightning."""

from math import atan2, cos, pi

from .geometry import (DOWN, UP, arc, below, disc, height, lerp, mix, place, polar, poly, rnd, scatter, sliver, star,
                       steps, walk)
from .light import glow
from .rock import ridge


def stars(s, n, y1, colour):
    """About n stars, thinning out down to y1."""
    for op in (0.35, 0.6, 0.9):
        s.fill(
            "".join(
                disc(rnd(s.left, s.right), lerp(s.top, y1, rnd(0, 1) ** 1.4), rnd(0.6, 1.5)) for _ in range(n // 3)
            ),
            colour,
            op,
        )
    s.fill(
        "".join(star(rnd(s.left, s.right), lerp(s.top, y1, rnd(0, 0.7)), rnd(4, 9)) for _ in range(n // 18)),
        colour,
        0.9,
    )


def orb(s, r, core, edge, halo):
    """The sun or moon at the key light, inside rings of tissue paper."""
    x, y = s.light
    glow(s, x, y, r * 6.5, halo, 0.7)
    for k in (1.28, 1.66, 2.15):
        s.fill(disc(x, y, r * k), core, 0.07)
    glow(s, x, y, r * 2.2, core, 0.7)
    s.fill(disc(x, y, r), s.down(y - r, y + r, core, edge))


def moon_phase(x, y, r, phase):
    """phase -1..1: waxing sliver, full at 0, waning sliver."""
    side, k = (1 if phase < 0 else -1), 1 - 2 * abs(phase)
    edge = arc(0, 0, r, UP, DOWN, 20)
    return poly(place(edge + [(-u * k, v) for u, v in edge[::-1]], x, y, flip=side))


def cloud(x, y, w, h):
    """Drifts of billows, stepped one over another and combed out into wisps."""
    d = ""
    for du, dv, k in ((0, 0, 1), (rnd(0.25, 0.4), 0.42, 0.55), (rnd(-0.45, -0.3), 0.3, 0.42)):
        cx, cy, u = x + du * w, y + dv * h, -0.42
        d += sliver(walk(cx - w * k * 0.68, cy, 0, w * k * 1.36, wobble=0.035, n=24), h * k * 0.36)
        while u < 0.42:
            r = h * k * (0.14 + 0.4 * cos(u * pi) ** 2) * rnd(0.6, 1.2)
            d += disc(cx + u * w * k, cy - r * 0.5, r * 1.3, r * 0.82)
            u += r * 1.3 / (w * k)
    return d


def cloud_bank(s, y, r, lit, shade, swirl=None):
    """Billows right across the stage and down to its foot."""
    top, d, curls = ridge(s, y, r * 1.2, 330, 2), "", ""
    for x in scatter(s.left, s.right, r * 0.75):
        k, v = r * rnd(0.45, 1.1), height(top, x)
        d += disc(x, v, k * 1.15, k) + disc(x + k, v - k * 0.3, k * 0.45)
        if swirl and k > r * 0.8:
            curls += sliver([polar(x, v, 2.6 + t * 9, k * 0.78 * (1 - t * 0.9)) for t in steps(0, 1, 40)], 3)
    s.sheet(
        d + below(top, s.bottom + 30),
        s.down(y - r * 1.6, y + r * 2.2, lit, shade),
        s.lit(mix(lit, "#ffffff", 0.5), lit),
        0.12,
    )
    if swirl:
        s.fill(curls, swirl, 0.3)


def storm(s, eye, core, outer):
    """Banks of thundercloud closing in on the key light, each nearer one darker."""
    x, y = s.light
    s.fill(s.frame, s.down(240, 620, outer, mix(outer, core, 0.5), core, mix(core, eye, 0.6)))
    glow(s, x - 60, y + 40, 380, "#78c8ff", 0.6, 0.6)
    for i, base in enumerate((232, 176, 112)):
        line = [(u, v + ((u - x) / 560) ** 2 * 120) for u, v in ridge(s, base, 22, 240, 2)]
        colour, d, curls = mix(core, outer, i * 0.3), below(line, s.top - 60), ""
        for u in scatter(s.left, s.right, 74):
            k, v = rnd(28, 52), height(line, u)
            d += disc(u, v, k * 1.3, k) + disc(u + k * 1.3, v + k * 0.15, k * 0.6, k * 0.5)
            curls += (
                sliver([polar(u, v, 0.2 + t * 9, k * 0.8 * (1 - t * 0.9)) for t in steps(0, 1, 40)], 3.4)
                if k > 42
                else ""
            )
        s.sheet(
            d,
            s.around(
                x - 30,
                base + 70,
                620,
                mix(colour, eye, 0.85 - i * 0.22),
                mix(colour, eye, 0.15),
                colour,
                mix(colour, outer, 0.6),
                squash=0.5,
            ),
            s.lit(eye, colour, 520),
            0.25,
            (0, 1.8),
        )
        s.fill(curls, eye, 0.25)


def bolt(x0, y0, x1, y1, jag, depth=5):
    """A jagged line between two points."""
    if not depth:
        return [(x0, y0), (x1, y1)]
    x, y = polar((x0 + x1) / 2, (y0 + y1) / 2, atan2(y1 - y0, x1 - x0) + DOWN, rnd(-jag, jag))
    return bolt(x0, y0, x, y, jag * 0.62, depth - 1)[:-1] + bolt(x, y, x1, y1, jag * 0.62, depth - 1)
