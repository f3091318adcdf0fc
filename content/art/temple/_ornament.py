"""The patterns and finishes that recur all over the temple."""

from paint import *

from ._colours import COLUMN_LIT, COLUMN_SHADE, CREAM, LEAF, LEAF_RIM, OCHRE


def sandstone_sheet(s, d, left, right):
    """Carved stone that is lit from the left."""
    paint = s.along(left, 0, right, 0, COLUMN_LIT, mix(COLUMN_LIT, COLUMN_SHADE, 0.55), COLUMN_SHADE)
    s.sheet(d, paint, "#d8bc84", edge=(-1.5, -1.5))


def leaf_sheet(s, d):
    s.sheet(d, LEAF, LEAF_RIM, edge=(-1, -1))


def star_band(left, right, y, gap, r):
    """Stars and dots between two rules."""
    marks = "".join(
        star(x + gap / 4, y, r, 4, 0.48) + disc(x + gap * 0.75, y, r / 4.4) for x in range(left, right, gap)
    )
    return marks + box(left, y - r * 1.55, right - left, 2) + box(left, y + r * 1.55 - 2, right - left, 2)


def frieze(s, left, right, y):
    """A row of lotus flowers over a meander, which ends at y."""
    key = [(0, 24), (0, 0), (23, 0), (23, 16), (11, 16), (11, 8)]
    meander = "".join(trace(place(key, x + 4, y - 34)) for x in range(left, right, 32))
    s.line(meander + trace([(left, y - 10), (right, y - 10)]), "#2f9c90", 3, 0.8)
    petals = "".join(leaf(x + 24, y - 44, UP + u, 30, 0.3) for x in range(left, right, 48) for u in (-0.6, 0, 0.6))
    s.fill(petals, "#8a6c40", 0.6)


def mottle(s, d, bounds, size=(74, 36), light="#d4cc98"):
    """Faint blocks on the shape d, within (left, top, right, bottom)."""
    shades = [(colour, opacity) for colour in (light, s.dark) for opacity in (0.025, 0.055, 0.085)]
    stones = [poly(outline) for _, outline in blocks(*bounds, *size)]
    rng.shuffle(stones)
    with s.inside(d):
        for i, shade in enumerate(shades):
            s.fill("".join(stones[i :: len(shades)]), *shade)


def arch_ring(s, x, y, r, thick, foot, face, rim):
    """Wedge stones, each with its star, on jambs that run down to `foot`."""
    n = 2 * int(r / 21) + 1
    jambs = "".join(
        box(x + u * (r + thick / 2) - thick / 2, v, thick, 38) for u in (-1, 1) for v in range(y + 2, foot, 41)
    )
    s.sheet(voussoirs(x, y, r, thick, n) + jambs, face, rim, edge=(0, 1.5))
    middles = steps(pi + pi / n / 2, tau - pi / n / 2, n - 1)
    s.fill("".join(star(*polar(x, y, a, r + thick / 2), thick * 0.28, 4, 0.45, a) for a in middles), "#1f9c98", 0.8)


def sun_disc(s, x, y, r):
    """The temple's emblem; its rays reach to about 2r."""
    rays = sunburst(x, y, r * 1.07, r * 2.08, 32) + ring(x, y, r * 1.1, r * 0.12)
    s.sheet(rays, s.around(x, y, r * 2.17, CREAM, "#fae6b0", "#d8b46c"), CREAM, 0.25)
    s.fill(disc(x, y, r), s.around(x, y, r, WHITE, "#fff6dc", "#f4dca4"))
    beads = "".join(disc(*polar(x, y, a, r * 0.92), r / 40) for a in steps(0, tau, 44))
    s.fill(beads + ring(x, y, r * 0.82, 1.5) + ring(x, y, r * 1.03, r / 30), "#2a9c94", 0.7)


def plinth(s, r, h):
    profile = [(r + 14, 24), (r + 14, -12), (r, -20), (r, -h + 20), (r + 14, -h + 12), (r + 14, -h)]
    s.sheet(lathe(0, 0, profile), s.along(-r, 0, r, 0, "#6c5030", "#4a2f1c", COLUMN_SHADE), OCHRE, edge=(-1, -1.5))
    count = int(2 * r / 32)
    s.fill(star_band(-count * 16, count * 16, -h / 2, 32, 9), "#34b0a0", 0.6)
