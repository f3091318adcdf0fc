"""What can be stood on: stonework under a lit edge."""

from .geometry import (DOWN, UNIT, below, box, curl, disc, height, lathe, lerp, mix, noise, place, poly, ribbon, rnd,
                       roughen, sag, scatter, soften, star, steps, trace, walk)
from .light import glow
from .plants import grass, leaf, limb, vine
from .rock import blocks, boulder, cells, chisel, rock, stalactite


def stonework(s, d, stones, top, tone, fade=190, style="slab"):
    """Fill shape d with stones that sink into darkness below the line `top`."""
    s.sheet(d, tone[3], shadow=0.4)
    with s.inside(d):
        for (x, y), pts in stones:
            k = min(1, 1 - (y - height(top, x)) / fade) * rnd(0.5, 1)
            if k >= 0.03 and pts:
                set_stone(s, x, y, pts, k, tone, style)


def set_stone(s, x, y, pts, k, tone, style):
    """One stone of a wall, as bright as k: faceted (rock), rounded (turf) or dressed and chipped (slab)."""
    _, lip, face, deep = tone
    if style == "rock":
        chisel(s, pts, x, y, mix(deep, mix(face, lip, 0.3), k), mix(deep, face, k * 0.85), deep)
        return
    pts = soften(soften(pts, 0.2), 0.25) if style == "turf" else pts
    s.fill(poly(pts), mix(deep, mix(face, lip, 0.35), k))
    s.fill(poly(place(pts, 0, 2)), mix(deep, face, k))
    if style == "slab" and rnd(0, 1) < 0.45:
        crack = roughen([(x + rnd(-25, 25), pts[0][1]), (x + rnd(-30, 30), y + rnd(0, 18))], 3, 7)
        pits = "".join(rock(x + rnd(-30, 30), y + rnd(-10, 12), rnd(1.5, 4)) for _ in range(3))
        s.fill(ribbon(crack, 2.4, 0) + pits, deep, 0.7)


def lit_edge(s, top, tone, style):
    """The mark of anything that can be stood on. tone is (edge, lip, face, deep)."""
    edge, lip, face, _ = tone
    x0, x1, wave = top[0][0], top[-1][0], noise(34, 2, s.width if s.tile else None)
    under = [
        (x, height(top, x) + (15 if style == "slab" else 15 + 7 * wave(x))) for x in steps(x1, x0, int((x1 - x0) / 9))
    ]
    d = poly(top + under)
    if style == "turf":
        s.fill(grass(top, 24, 3), mix(lip, face, 0.35))
        d += "".join(
            leaf(x, height(top, x) + 8, DOWN + rnd(-0.5, 0.5), rnd(12, 27), 0.3) for x in scatter(x0 + 2, x1, 5)
        )
    s.sheet(d, mix(lip, face, 0.5), face)
    s.fill(poly(top + [(x, lerp(height(top, x), y, 0.55)) for x, y in under]), lip)
    if style == "slab":
        s.fill(
            "".join(box(x, height(top, x) + 17, 9, 7) for x in range(int(x0) + 5, int(x1) - 9, 18)),
            mix(lip, face, 0.72),
        )
    if style == "turf":
        s.fill(grass(top, 11, 5), mix(edge, lip, 0.4))
    s.line(top, edge, 9, 0.35, blur=5)
    if style != "turf":
        s.line(place(top, 0, -2), face, 3.5, 0.85)
    s.line(top, edge, 3)


def ground(s, top, tone, style, stone=(64, 40), fade=190):
    """A whole bank of ground under the line `top`, for still pictures. Styles: turf, rock, sand, slab."""
    x0, x1, y0 = top[0][0], top[-1][0], min(y for _, y in top)
    if style == "slab":
        d, stones = below(top, s.bottom + 30), blocks(x0, y0 + 16, x1, s.bottom, *stone)
    else:
        left = roughen([(x0 + 10, s.bottom + 30), (x0 + 30, top[0][1] + 110), (x0 + 2, top[0][1] + 16)], 7, 26)
        right = roughen([(x1 - 2, top[-1][1] + 16), (x1 - 30, top[-1][1] + 110), (x1 - 10, s.bottom + 30)], 7, 26)
        d, stones = poly(left + top + right), cells(x0, y0, x1, s.bottom, *stone)
    stonework(s, d, stones, top, tone, fade, style)
    if style == "turf":
        s.fill(
            "".join(
                limb(walk(x, height(top, x) + 10, DOWN + rnd(-0.7, 0.7), rnd(50, 110), wobble=0.4), 7, 2, 34, 1, [])
                for x in scatter(x0 + 70, x1 - 70, 130)
            ),
            mix(tone[2], tone[1], 0.15),
        )
        s.fill(
            "".join(vine(x, height(top, x) + 10, rnd(30, 110), 12) for x in scatter(x0 + 8, x1, 95)),
            mix(tone[2], tone[1], 0.45),
        )
    lit_edge(s, top, tone, style)


def island(s, x, y, units, tone, style):
    """A floating platform torn from the ground."""
    r = units * UNIT / 2
    top = [(x - r, y + 3), (x - r + 10, y), (x + r - 10, y), (x + r, y + 3)]
    d = poly(
        top
        + roughen(
            [(x + r, y + 16), (x + r * 0.7, y + 42), (x + r * 0.05, y + 72), (x - r * 0.65, y + 46), (x - r, y + 16)], 5
        )
    )
    if style == "turf":
        s.fill(
            "".join(
                curl(x + u * r, y + 30, DOWN + rnd(-0.3, 0.3), rnd(60, 105), 5, rnd(-7, 7))
                for u in steps(-0.55, 0.55, 4)
            )
            + "".join(vine(x + u * r, y + 10, rnd(55, 100), 11) for u in (-0.88, -0.3, 0.8)),
            mix(tone[3], tone[2], 0.6),
        )
    else:
        d += "".join(
            stalactite(x + u * r, y + 12, 108 * (1 - abs(u)) * rnd(0.8, 1.1), 54) for u in steps(-0.52, 0.52, 4)
        )
        for u, v, k in ((-0.62, 84, 9), (-0.3, 112, 5), (0.5, 98, 7)):
            boulder(s, x + u * r, y + v, k, tone, 1.3)
    stonework(
        s,
        d,
        cells(x - r, y, x + r, y + 110, 36, 26 if style == "turf" else 44),
        top,
        tone,
        150,
        "turf" if style == "turf" else "rock",
    )
    lit_edge(s, top, tone, style)


def slab(s, x, y, units, tone, jewel):
    """A floating platform of dressed stone, on scrolls, with a hanging jewel."""
    r = units * UNIT / 2
    glow(s, x, y + 66, 90, jewel, 0.4)
    d = lathe(x, y, [(r - 3, 0), (r - 3, 26), (r * 0.8, 30), (r * 0.72, 38), (r * 0.4, 42), (r * 0.2, 54), (5, 64)])
    d += "".join(curl(x + side * 8, y + 46, DOWN - side * 1.05, r * 1.05, 6, -side * 10) for side in (-1, 1))
    s.sheet(d, s.down(y, y + 60, tone[2], tone[3]), mix(tone[1], tone[2], 0.5), 0.35, (0, 1.5))
    s.fill(star(x, y + 76, 15, 2, 0.55), jewel)
    s.fill("".join(disc(x + u * r, y + 33, 2) for u in steps(-0.6, 0.6, 8)), jewel, 0.8)
    lit_edge(s, [(x - r, y), (x + r, y)], tone, "slab")


def rope_bridge(s, x0, y0, x1, y1, wood, edge, k=1):
    """Planks slung between two posts."""
    deck, rail = sag(x0, y0, x1, y1, 36 * k, int((x1 - x0) / (19 * k))), sag(x0, y0 - 76 * k, x1, y1 - 76 * k, 46 * k)
    lacing = [(x, height(rail, x) if i % 2 else y + 4) for i, (x, y) in enumerate(deck)]
    s.line(lacing, wood, 1.6 * k)
    s.line(
        trace(rail) + trace(place(deck, 0, 11 * k)) + trace(sag(x0, y0 + 14 * k, x1, y1 + 14 * k, 64 * k)),
        wood,
        3.6 * k,
    )
    planks = [
        [(lerp(a[0], b[0], t), lerp(a[1], b[1], t) + 6 * k) for t in (0.07, 0.93)] for a, b in zip(deck, deck[1:])
    ]
    s.sheet("".join(ribbon(p, rnd(11, 14) * k) for p in planks), wood, edge, edge=(0, -4 * k))
    for x, y, side in ((x0, y0, -1), (x1, y1, 1)):
        s.sheet(ribbon([(x, y + 20 * k), (x + side * 4, y - 96 * k)], 14 * k, 11 * k), wood, edge, edge=(1, -1.5))
        s.line(
            "".join(
                trace([(x - 7 * k + side * 3, y - v * k), (x + 7 * k + side * 3, y - (v + 3) * k)])
                for v in (68, 74, 80)
            ),
            edge,
            1.5 * k,
            0.7,
        )
    s.fill("".join(vine(x, y + 8 * k, rnd(25, 70) * k, 10 * k) for x, y in deck[2::4]), wood)
