"""The pictures of a ground material: a fill that tiles both ways, strips that follow the outline, and a corner cap.

A strip's y = 0 lies on the outline, with the open air above it.
"""

from .footing import lit_edge, set_stone
from .geometry import DOWN, below, box, curl, mix, poly, rnd, scatter, soften, steps
from .palettes import WHITE
from .plants import grass, leaf
from .rock import cell, ridge, stalactite

FILL_VIEW = (0, 0, 576, 576)
STRIP_VIEW = (0, -32, 576, 64)
CAP_VIEW = (-32, -32, 40, 64)


def tiled_cells(s, columns, rows):
    """Close-fitting stones, as (centre, outline), that repeat with the stage. `rows` is even."""
    jitter = {(i, j): (rnd(-0.42, 0.42), rnd(-0.42, 0.42)) for i in range(columns) for j in range(rows)}

    def seed(i, j):
        u, v = jitter[i % columns, j % rows]
        return i + j % 2 / 2 + u, j + v

    def on_stage(point):
        return s.left + point[0] * s.width / columns, s.top + point[1] * s.height / rows

    for i, j in jitter:
        neighbours = [seed(i + a, j + b) for a in range(-2, 3) for b in range(-2, 3) if a or b]
        yield on_stage(seed(i, j)), [on_stage(point) for point in cell(seed(i, j), neighbours)]


def course(s, top, bottom, columns):
    """One row of dressed blocks, as (centre, outline), that repeats with the stage."""
    w, shift = s.width / columns, rnd(0, 1)
    joints = [s.left + (i + shift + rnd(-0.2, 0.2)) * w for i in range(columns)]
    for x0, x1 in zip(joints, joints[1:] + [joints[0] + s.width]):
        corners = [(x0 + 1.5, top + 1.5), (x1 - 1.5, top + 1.5), (x1 - 1.5, bottom - 1.5), (x0 + 1.5, bottom - 1.5)]
        outline = [(x + rnd(-0.8, 0.8), y + rnd(-0.8, 0.8)) for x, y in soften(corners, rnd(0.02, 0.07))]
        yield ((x0 + x1) / 2, (top + bottom) / 2), outline


def tiled_blocks(s, columns, rows):
    """Coursed masonry that repeats with the stage."""
    beds = steps(s.top, s.bottom, rows)
    return [block for top, bottom in zip(beds, beds[1:]) for block in course(s, top, bottom, columns)]


def stone_fill(s, stones, tone, style):
    """An opaque fill of stones in one of `set_stone`'s styles."""
    s.fill(s.frame, tone.deep)
    with s.group(""):
        for (x, y), outline in stones:
            if outline:
                set_stone(s, x, y, outline, rnd(0.5, 1), tone, style)


def top_strip(s, tone, style):
    """The lit edge and its lip, over the shadow that they cast on the fill."""
    s.fill(box(s.left, 8, s.width, 50), s.down(8, 58, (tone.deep, 0.7), (tone.deep, 0)))
    lit_edge(s, [(s.left, 0), (s.right, 0)], tone, style)


def corner_cap(s, tone, style):
    """The overhanging nose that ends a top strip."""
    with s.faded(s.along(14, 0, 30, 0, WHITE, (WHITE, 0))):
        if style == "slab":
            s.sheet(poly([(-7, 12), (-4, 26), (3, 34), (12, 34), (12, 12)]), mix(tone.lip, tone.face, 0.72), tone.face)
            lit_edge(s, [(-9, 0), (36, 0)], tone, style)
            return
        if style == "turf":
            leaves = "".join(leaf(x, 6, DOWN + 0.5 - x * 0.05, rnd(20, 34), 0.3) for x in steps(-7, 10, 5))
            s.fill(curl(-2, 10, DOWN + 0.3, 48, 3, -7) + leaves, mix(tone.lip, tone.face, 0.55))
        lit_edge(s, [(-11, 8), (-8, 3), (-2, 0.5), (6, 0), (36, 0)], tone, style)


def wall_strip(s, tone, style, moss=None):
    """Stones that stand a little proud of a steep side and catch the light."""
    s.fill(box(s.left, 0, s.width, 56), s.down(0, 56, tone.deep, (tone.deep, 0.8), (tone.deep, 0)))
    with s.group(""):
        for (x, _), outline in course(s, -4, 26, 14 if style == "slab" else 11):
            depth = rnd(1, 1.9)
            outline = [(u, v * depth if v > 10 else v) for u, v in outline]
            if style != "slab":
                outline = [(u + rnd(-3, 3), v + rnd(-3, 3)) for u, v in soften(outline[::2], 0.22)]
            if style != "turf":
                s.fill(poly([(u, v - 1.5) for u, v in outline]), mix(tone.face, tone.lip, 0.5))
            set_stone(s, x, 12 * depth, outline, rnd(0.7, 1), tone, "dressed" if style == "slab" else style)
    for x in scatter(s.left, s.right - 60, 130) if moss else ():
        s.fill(grass([(x, -3), (x + rnd(30, 70), -3)], 13, 3), moss)


def under_strip(s, tone, fangs=24):
    """A ragged ceiling, with points up to `fangs` long."""
    d = below(ridge(s, -3, 4, 40, 2), 14)
    d += "".join(stalactite(x, 6, -6 - fangs * rnd(0.3, 1) ** 2, rnd(18, 34)) for x in scatter(s.left, s.right, 26))
    s.fill(box(s.left, 10, s.width, 46), s.down(10, 56, (tone.deep, 0.9), (tone.deep, 0)))
    s.sheet(d, s.down(-24, 14, mix(tone.face, tone.deep, 0.3), tone.deep), mix(tone.face, tone.lip, 0.25), edge=(1, -1))
