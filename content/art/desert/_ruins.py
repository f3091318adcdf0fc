"""How the ruins of the play plane are painted, so that they all share one sunset."""

from paint import *

from ._colours import PLANT, PLANT_RIM, RUIN_LIT, RUIN_RIM, RUIN_SHADE


def ruin_sheet(s, d, left, right):
    """Stone that is lit from the left."""
    s.sheet(
        d,
        s.along(left, 0, right, 0, RUIN_LIT, mix(RUIN_LIT, RUIN_SHADE, 0.55), RUIN_SHADE),
        RUIN_RIM,
        edge=(-1.6, -1.6),
    )


def plant_sheet(s, d):
    s.sheet(d, PLANT, PLANT_RIM, edge=(-1, -1.2))


def courses(s, d, left, top, right, size=(62, 30)):
    """Weathered blocks on the shape d."""
    with s.inside(d):
        for _, outline in blocks(left, top, right, 40, *size):
            s.fill(poly(outline), rng.choice((RUIN_RIM, s.dark)), rnd(0.03, 0.12))
            s.line(poly(outline), s.dark, 1.4, 0.2)


def drift(s, x, w, h):
    """Sand blown against the foot of something."""
    line = spline([(x - w, 20), (x - w * 0.5, -h * 0.4), (x - w * 0.1, -h), (x + w * 0.45, -h * 0.45), (x + w, 20)])
    s.sheet(poly(line), s.down(-h, 20, "#94484e", "#642a48"), RUIN_RIM, edge=(0, -1.6))


def glyphs(x, top, bottom, r):
    """A column of carved signs, for stroking."""
    signs = (
        lambda y: disc(x, y, r * 0.8) + disc(x, y, r * 0.15),
        lambda y: leaf(x - r, y, 0, 2 * r, 0.55) + disc(x, y, r * 0.2),
        lambda y: "".join(
            trace([(x + (i / 3 - 1) * r, y + v + i % 2 * r * 0.4) for i in range(7)]) for v in (-r * 0.6, r * 0.2)
        ),
        lambda y: star(x, y, r, 4, 0.35),
        lambda y: "".join(leaf(x, y + r, UP + a, r * 1.8, 0.22) for a in (-0.55, 0, 0.55)),
        lambda y: moon_phase(x - r * 0.3, y, r * 0.9, -0.72),
    )
    order = rng.sample(signs, len(signs))
    return "".join(order[i % len(order)](y) for i, y in enumerate(steps(top, bottom, int((bottom - top) / (r * 2.8)))))


def date_palm(s, x, h, lean):
    trunk = walk(x, 20, UP + lean, h, -lean * 1.3, n=26)
    for shade, spread, reach in (("#5a2448", 1.7, 0.36), (PLANT, 1.35, 0.44)):
        stems = [
            walk(
                *trunk[-1],
                UP + u * spread + rnd(-0.1, 0.1),
                h * reach * rnd(0.9, 1.1),
                u * 0.9 + (0.85 if u > 0 else -0.85),
                n=22
            )
            for u in steps(-1, 1, 7)
        ]
        s.sheet("".join(frond(stem, h * 0.085, 0.8, 0.13) for stem in stems), shade, "#b45a54", edge=(-0.8, -1))
    plant_sheet(s, ribbon(trunk, lambda t: h * (0.05 - 0.022 * t + 0.04 * (1 - t) ** 9)))
    s.fill("".join(sliver(sag(u - h * 0.017, v, u + h * 0.017, v, 3, 6), 2) for u, v in trunk[1:-1]), RUIN_LIT)
    s.fill("".join(disc(trunk[-1][0] + rnd(-14, 14), trunk[-1][1] + rnd(4, 22), 4.5) for _ in range(10)), "#a04c4c")
