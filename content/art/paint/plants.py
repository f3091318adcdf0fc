"""Things that grow. Most return a shape; those that take the stage paint themselves."""

from math import atan2, cos, pi, sin, tau

from .geometry import (DOWN, UP, arc, curl, disc, heading, height, lerp, mix, noise, place, polar, poly, ribbon, rnd,
                       rng, scatter, sliver, spline, steps, walk)
from .light import glow


def leaf(x, y, a, length, fat=0.36):
    """A leaf that grows from (x, y) at angle a."""
    c, s = cos(a) * length, sin(a) * length
    return "M%.1f %.1fq%.1f %.1f %.1f %.1fq%.1f %.1f %.1f %.1fZ" % (
        x,
        y,
        c * 0.4 + s * fat,
        s * 0.4 - c * fat,
        c,
        s,
        -c * 0.6 - s * fat,
        -s * 0.6 + c * fat,
        -c,
        -s,
    )


def clump(x, y, r, size, squash=0.58):
    """Foliage: a lumpy core that frays into single leaves."""
    d = disc(x, y, r * 0.55, r * 0.5 * squash)
    d += "".join(
        disc(x + rnd(-0.45, 0.45) * r, y + rnd(-0.3, 0.3) * r * squash, r * 0.36, r * 0.4 * squash) for _ in range(5)
    )
    for _ in range(int(r / size * (12 + 5 * r / size))):
        a, k = rnd(0, tau), rnd(0.42, 1)
        d += leaf(
            x + cos(a) * r * k,
            y + sin(a) * r * k * squash,
            atan2(sin(a) + 0.35, cos(a)) + rnd(-0.6, 0.6),
            size * rnd(0.7, 1.25),
            0.45,
        )
    return d


def foliage(s, spots, size, shade, light):
    """Clumps (x, y, radius) in three sheets, each smaller, paler and nearer the key light."""
    for k, t in ((1, 0), (0.74, 0.42), (0.44, 1)):
        d = "".join(
            clump(*polar(x, y - r * 0.2 * t, atan2(s.light[1] - y, s.light[0] - x), r * 0.26 * t), r * k, size)
            for x, y, r in spots
        )
        s.fill(d, mix(shade, light, t))


def limb(pts, w0, w1, reach, depth, tips, forks=3):
    """A bough along `pts` with its side branches; twig ends are added to `tips`."""
    d = ribbon(pts, w0, w1)
    if not depth:
        tips.append(pts[-1])
        return d
    side = rng.choice((-1, 1))
    for t in steps(0.42, 1, forks - 1):
        i, side = int(t * (len(pts) - 1)), -side
        a = heading(pts, i) + side * (rnd(0.55, 0.95) if t < 1 else rnd(0, 0.3))
        w = lerp(w0, w1, t) * (0.62 if t < 1 else 1)
        twig = walk(*pts[i], a, reach * rnd(0.75, 1.15), -cos(a) * rnd(-0.2, 0.6), 0.24, n=10)
        d += disc(*pts[i], w / 2) + limb(twig, w, max(w * 0.45, 0.8), reach * 0.6, depth - 1, tips)
    return d


def tree(x, y, h, w, lean=0, size=11, depth=2, crown=0.12):
    """Returns (shape, trunk line, twig ends); size 0 leaves it bare."""
    trunk, tips = walk(x, y + 12, UP + lean, h * 0.62, -lean, 0.11, n=22), []
    d = ribbon(trunk, lambda t: w * (1 - 0.5 * t + 1.1 * (1 - t) ** 9)) + limb(
        trunk, w, w * 0.5, h * 0.28, depth, tips, 4
    )
    for side in (-1, 1):
        d += ribbon(spline([trunk[4], (x + side * w * 0.7, y - w * 0.25), (x + side * w * 2, y + 14)]), w * 0.7, 3)
    if size:
        d += "".join(clump(*p, h * crown * rnd(0.65, 1.1), size) for p in tips)
    return d, trunk, tips


def bark(trunk, w, n=26):
    """Furrows along a trunk line."""
    d = ""
    for _ in range(n):
        i, u, sway = rng.randrange(len(trunk) - 5), rnd(-0.45, 0.45), noise(60, 1)
        d += sliver(
            [
                polar(*trunk[j], heading(trunk, j) + DOWN, w * (u * (1 - 0.5 * j / len(trunk)) + 0.05 * sway(j * 22)))
                for j in range(i, min(len(trunk), i + rng.randint(5, 9)))
            ],
            rnd(1.2, 3.4),
        )
    return d


def conifer(x, y, h):
    """A fir standing on (x, y)."""
    d, tiers = poly([(x - h * 0.02, y + 9), (x, y - h), (x + h * 0.02, y + 9)]), int(7 + h / 16)
    for t in steps(0.06, 0.92, tiers):
        top = y - h * (1 - t)
        for side in (-1, 1):
            r = h * 0.23 * t * rnd(0.75, 1.15) + 1
            d += poly(
                [
                    (x, top - h * 0.07),
                    (x + side * r * 0.5, top + h * 0.005),
                    (x + side * r, top + h * 0.03),
                    (x + side * r * 0.6, top + h * 0.045),
                    (x, top + h * 0.04),
                ]
            )
    return d


def frond(stem, size, sweep=1.15, fat=0.22):
    """Pairs of leaflets along a stem."""
    d = ribbon(stem, max(size * 0.1, 1.2), 0.6)
    for i in range(2, len(stem)):
        t = i / len(stem)
        for side in (-1, 1):
            d += leaf(
                *stem[i],
                heading(stem, i) + side * (sweep - t * 0.4),
                size * sin(pi * (0.16 + 0.8 * t)) * rnd(0.9, 1.1),
                fat
            )
    return d


def fern(x, y, size, fronds=6):
    """A fan of fronds round a fiddlehead."""
    d = curl(x, y, UP + rnd(-0.2, 0.2), size * 0.95, size * 0.025, rng.choice((-11, 11)))
    for u in steps(-1, 1, fronds - 1):
        d += frond(
            walk(x, y, UP + u * 0.85 + rnd(-0.12, 0.12), size * rnd(0.75, 1.1), u * 1.1 + rnd(-0.3, 0.3), n=19),
            size * 0.15,
        )
    return d


def grass(top, h, gap=4):
    """Tufted blades along the line `top`."""
    d, tuft = "", noise(55, 2)
    for x in scatter(top[0][0] + 3, top[-1][0] - 3, gap):
        y, tall = height(top, x) + 3, h * max(0.22, 0.5 + 0.65 * tuft(x)) * rnd(0.5, 1.25)
        lean, w = rnd(-0.45, 0.6) * tall, 1 + tall * 0.045
        d += "M%.1f %.1fQ%.1f %.1f %.1f %.1fQ%.1f %.1f %.1f %.1fZ" % (
            x - w,
            y,
            x - w,
            y - tall * 0.65,
            x + lean,
            y - tall,
            x + w,
            y - tall * 0.55,
            x + w,
            y,
        )
    return d


def sprig(stem, size, w=2):
    """Alternate leaves along a stem."""
    return ribbon(stem, w, 1) + "".join(
        leaf(*p, heading(stem, i) + (-1) ** i * rnd(0.6, 1.2), size * rnd(0.7, 1.15), 0.45)
        for i, p in enumerate(stem)
        if i
    )


def vine(x, y, length, size=13):
    """A creeper that hangs from (x, y)."""
    return sprig(walk(x, y, DOWN, length, wobble=0.14, n=max(3, int(length / size * 1.3))), size)


def palm(x, y, h, lean):
    """A palm standing on (x, y)."""
    trunk = walk(x, y + 8, UP + lean, h, -lean * 1.3)
    return ribbon(trunk, h * 0.055, h * 0.028) + "".join(
        frond(
            walk(
                *trunk[-1],
                UP + u * 1.45 + rnd(-0.1, 0.1),
                h * rnd(0.38, 0.48),
                u * 0.9 + (0.85 if u > 0 else -0.85),
                n=20
            ),
            h * 0.08,
            0.8,
            0.12,
        )
        for u in steps(-1, 1, 8)
    )


def agave(x, y, size):
    """A rosette of fleshy blades."""
    return "".join(
        ribbon(
            walk(x + u * size * 0.1, y, UP + u * 1.1, size * rnd(0.7, 1.05), u * 0.55),
            lambda t: size * 0.11 * sin(pi * (0.25 + 0.75 * t)),
        )
        for u in steps(-1, 1, 10)
    )


def mushrooms(s, x, y, size, colour):
    """Three glowing toadstools."""
    glow(s, x, y - size * 0.7, size * 3.2, colour, 0.45)
    for k, u in ((1, 0), (0.65, -0.55), (0.45, 0.55)):
        stem = walk(x + u * size * 0.7, y + 3, UP + u * 0.7, size * k, -u * 0.5, 0.1)
        r = size * k * 0.48
        s.fill(ribbon(stem, r * 0.4, r * 0.25), mix(colour, s.dark, 0.4))
        s.fill(poly(place(arc(0, 0, r, pi, tau, 12, 0.8) + [(0, r * 0.18)], *stem[-1], a=u * 0.5)), colour)
        s.fill(
            "".join(disc(stem[-1][0] + v * r, stem[-1][1] - r * rnd(0.2, 0.45), r * 0.1) for v in (-0.5, 0, 0.45)),
            "#ffffff",
            0.8,
        )
