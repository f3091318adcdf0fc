"""Footing that does not last, and the rock that breaks it."""

from paint import *

TONES = {
    "forest": FOREST.tone,
    "caverns": CAVERNS.tone,
    "palace": PALACE.tone,
    "desert": DESERT.tone,
    "temple": TEMPLE.tone,
}
LEAF = Tone("#f7f8c4", "#a8b84c", "#4f5c2c", "#1e0f24")


@picture((-10, -40, 230, 60))
def great_leaf(s):
    """A leaf to stand on, from where it joins its stalk."""
    top = spline([(0, 0), (26, -11), (100, -13), (176, -13), (218, -24)])
    under = spline([(218, -24), (182, 16), (112, 40), (38, 34), (0, 0)], 6)
    d = poly(top + [(x + 3 * (i % 2), y + 4 * (i % 2)) for i, (x, y) in enumerate(under)])
    s.sheet(d, s.down(-13, 40, LEAF.lip, mix(LEAF.lip, LEAF.face, 0.6), LEAF.face), LEAF.deep, edge=(0, 3))
    rib = spline([(2, 2), (76, 8), (156, -1), (214, -22)])
    veins = "".join(
        ribbon(walk(*rib[i], heading(rib, i) + side * 0.8, 46, -side * 0.4, n=5), 2, 0.4)
        for i in range(2, 21, 3)
        for side in (-1, 1)
    )
    with s.inside(d):
        s.fill(ribbon(rib, 4, 1) + veins, LEAF.edge, 0.55)
    s.line(place(top, 0, -2), LEAF.deep, 4, 0.7)
    s.line(top, LEAF.edge, 3.5)


@picture((-170, -30, 90, 660))
def leaf_stalk(s):
    """It hangs down from the leaf's joint into the haze."""
    stalk = spline([(-20, 650), (-58, 480), (-26, 310), (-56, 150), (-44, 48), (2, 0)], 10)
    shoots = "".join(
        curl(*stalk[i], heading(stalk, i) + side * 0.7, 100, 5, side * 11)
        + leaf(*stalk[i - 3], heading(stalk, i) - side * 0.8, 58)
        for i, side in ((12, -1), (20, 1), (29, -1), (36, 1))
    )
    with s.faded(s.down(440, 650, WHITE, (WHITE, 0))):
        s.sheet(ribbon(stalk, 22, 8) + shoots, s.down(0, 400, LEAF.face, "#33202e"), LEAF.lip, edge=(-1.5, -1.5))


@picture((-150, -30, 150, 110), variants=tuple(TONES))
def cracked_floor(s):
    """Four units of loose stones, wedged together."""
    tone, top = TONES[s.variant], [(-130, 0), (130, 0)]
    d = poly(top + roughen([(132, 20), (126, 74), (50, 62), (-10, 78), (-70, 60), (-126, 74), (-132, 20)], 5))
    stonework(s, d, cells(-140, 0, 140, 90, 44, 34), top, tone, 400, "rock")
    lit_edge(s, top, tone, "rock")
    cracks = [bolt(x, -3, x + rnd(-20, 20), 62, 12, 3) for x in (-92, -34, 22, 84)]
    s.fill("".join(ribbon(place(crack, 2, 0), 9, 1) for crack in cracks), tone.lip)
    s.fill("".join(ribbon(crack, 8, 1) for crack in cracks), s.dark)


@picture((-60, -60, 60, 60), variants=tuple(TONES))
def round_rock(s):
    tone = TONES[s.variant]
    outline = [polar(0, 0, a, rnd(48, 54)) for a in steps(0, tau, 11)[:-1]]
    s.line(poly(outline), tone.deep, 4)
    chisel(s, outline, 0, 0, mix(tone.lip, tone.edge, 0.3), mix(tone.face, tone.lip, 0.4), tone.deep)
    s.fill(
        "".join(ribbon(bolt(*outline[i], rnd(-12, 12), rnd(-12, 12), 7, 3), 3, 0) for i in (1, 5, 8)), tone.deep, 0.7
    )


@picture((-120, -190, 120, 20), variants=tuple(TONES))
def niche(s):
    """The arched hollow that a rock waits in."""
    tone = TONES[s.variant]
    s.fill(poly(arch(0, -70, 150, 8)), s.down(-150, 0, s.dark, tone.deep))
    jambs = "".join(box(x, y, 30, 24) for x in (-104, 74) for y in (-68, -42, -16))
    s.sheet(
        voussoirs(0, -70, 74, 30, 9) + jambs, s.down(-170, 0, mix(tone.face, tone.lip, 0.35), tone.face), tone.lip, 0.4
    )


@picture((-30, -20, 30, 40))
def drop_mark(s):
    """Two chevrons that point the way down through a platform."""
    for y, opacity in ((0, 0.95), (15, 0.6)):
        chevron = [(-13, y), (0, y + 10), (13, y)]
        s.line(chevron, s.dark, 8, 0.5)
        s.line(chevron, WHITE, 4, opacity)


@picture((-56, -56, 56, 56))
def tumbleweed(s):
    for colour, count in ((DESERT.tone.face, 16), (DESERT.tone.lip, 12), (DESERT.tone.edge, 4)):
        twigs = (
            place(arc(0, 0, rnd(24, 46), 0, rnd(2.5, 4.5), 20, rnd(0.4, 1)), 0, 0, a=rnd(0, tau)) for _ in range(count)
        )
        s.fill("".join(sliver(roughen(twig, 1.2, 8), 2.8) for twig in twigs), colour)
