"""Gates, 2 wide and 5 high, and the frames that they slide in. Origins are at the foot."""

from paint import *

from ._looks import LOOKS, fitting, ivy, lashing, rivets, rounded_paint

HALF, TOP, BADGE = 60, -5 * UNIT, -176
PANEL = box(-HALF, TOP, 2 * HALF, -TOP + 6)


def badge(s, look, emblem):
    """The gold boss which says that a gate can be opened."""
    s.sheet(disc(0, BADGE, 33), look.shade, shadow=0.6)
    fitting(s, ring(0, BADGE, 34, 5), BADGE - 36, BADGE + 36)
    fitting(s, emblem, BADGE - 26, BADGE + 26, 1.5)


def slab(s, look):
    s.sheet(PANEL, s.along(-HALF, TOP, HALF * 3, TOP / 3, look.light, look.face, look.shade), look.rim, edge=(-2, -2))
    s.line(box(-HALF + 9, TOP + 9, 2 * HALF - 18, -TOP - 16), look.shade, 3, 0.7)


def palisade(s, look):
    for x in steps(-48, 48, 4):
        tip = TOP + rnd(-4, 10)
        log = roughen([(x - 12, 6), (x - 12, tip + 26), (x, tip), (x + 12, tip + 26), (x + 12, 6)], 0.9, 22)
        s.sheet(poly(log), rounded_paint(s, look, x, 12), look.rim, edge=(-1.3, -1.3))
        s.fill(bark([(x, y) for y in steps(0, tip + 30, 24)], 20, 9), look.shade, 0.6)
    for y in (-62, -262):
        timber(s, (-HALF - 2, y), (HALF + 2, y - 3), 17, look.light)
        rivets(s, [(x, y - 2) for x in steps(-48, 48, 4)], 3)
    badge(s, look, leaf(-14, BADGE + 17, -0.9, 46, 0.42))


def wicker(s, look):
    with s.inside(PANEL):
        s.fill(PANEL, look.shade, 0.55)
        for lean in (-1, 1):
            canes = "".join(trace([(-70, y - 70 * lean), (70, y + 70 * lean)]) for y in range(TOP - 70, 80, 28))
            s.line(canes, look.shade, 9)
            s.line(canes, look.light if lean > 0 else mix(look.light, look.face, 0.5), 5.5)
    for x in (-HALF + 6, HALF - 6):
        timber(s, (x, 6), (x, TOP), 13, look.light, look.rim)
    for y in (TOP + 8, -86, -10):
        timber(s, (-HALF, y), (HALF, y), 13, look.light, look.rim)
        for x in (-HALF + 6, HALF - 6):
            lashing(s, x, y, 8)
    badge(s, look, frond([(lerp(-16, 12, t), BADGE + lerp(20, -14, t)) for t in steps(0, 1, 9)], 15, 0.7))


def geode(s, look):
    slab(s, look)
    with s.inside(PANEL):
        for (x, y), outline in cells(-HALF - 30, TOP - 30, HALF + 30, 40, 52, 58):
            chisel(s, outline, x, y, look.light, look.face, look.shade)
        veins = "".join(trace(bolt(0, BADGE, x, y, 26, 4)) for x, y in ((-40, TOP), (46, TOP), (-44, 0), (30, 0)))
        s.line(veins, look.accent, 8, 0.6, blur=5)
        s.line(veins, "#d8fcff", 2)
    badge(s, look, poly(place([(7, -24), (-13, 4), (-2, 4), (-7, 24), (13, -6), (2, -6)], 0, BADGE)))


def grille(s, look):
    s.fill(PANEL, look.shade, 0.6)
    bars = "".join(box(x - 3, TOP, 6, -TOP + 6) for x in steps(-HALF + 3, HALF - 3, 4))
    bars += "".join(box(-HALF, y, 2 * HALF, 8) for y in (TOP, -248, -108, -10))
    for y, a in ((-248, UP), (-100, DOWN), (-10, UP)):
        bars += "".join(curl(0, y, a + side * 0.5, 92, 5, side * 10) for side in (-1, 1))
    s.line(bars, look.shade, 4)
    s.sheet(bars, s.down(TOP, 0, look.rim, look.light, look.light, look.face), look.rim, edge=(-1, -1))
    s.fill("".join(star(x, y, 8, 4, 0.5) for x in (-28, 28) for y in (-244, -104)), look.accent)
    badge(s, look, moon_phase(0, BADGE, 22, -0.6))


def stele(s, look):
    slab(s, look)
    for y in (-288, -258, -228, -122, -92, -62, -32):
        signs = [
            lambda x: ring(x, y, 9, 3),
            lambda x: poly([(x - 9, y + 8), (x, y - 9), (x + 9, y + 8)]),
            lambda x: ribbon([(x + u, y + 5 * sin(u * 0.6)) for u in steps(-10, 10, 12)], 3.5),
            lambda x: leaf(x - 4, y + 10, UP + 0.4, 22),
            lambda x: star(x, y, 11, 5, 0.4),
        ]
        row = "".join(sign(x) for sign, x in zip(rng.sample(signs, 3), (-30, 0, 30)))
        s.sheet(row, look.shade, mix(look.light, look.rim, 0.3), edge=(1, 1.3))
    s.fill(ribbon(bolt(HALF, -150, 10, -100, 10, 3), 3, 0) + ribbon(bolt(-HALF, -40, -24, -8, 8, 3), 3, 0), look.shade)
    eye = sag(-24, BADGE, 24, BADGE, -14) + sag(24, BADGE, -24, BADGE, 14)
    badge(s, look, poly(eye) + disc(0, BADGE, 10, hole=True) + disc(0, BADGE, 5))


def bronze(s, look):
    slab(s, look)
    for y in (-270, -88, -42):
        s.sheet(box(-38, y - 18, 76, 36), look.shade, look.light, edge=(1.5, 1.5))
        s.sheet("".join(star(x, y, 12, 2, 0.7) for x in (-23, 0, 23)), look.accent, "#c8fff0", edge=(-1, -1))
    s.fill(sunburst(0, BADGE, 34, 56, 20), look.light)
    rivets(s, [(x, y) for x in (-HALF + 9, HALF - 9) for y in steps(TOP + 9, -8, 10)])
    badge(s, look, disc(0, BADGE, 11) + sunburst(0, BADGE, 13, 27, 12))


PANELS = dict(forest=palisade, treetops=wicker, caverns=geode, palace=grille, desert=stele, temple=bronze)


@picture((-76, TOP - 14, 76, 12), variants=list(LOOKS), density=100)
def gate(s):
    PANELS[s.variant](s, LOOKS[s.variant])


def timber_frame(s, look):
    for side in (-1, 1):
        post = spline([(side * 80, 12), (side * 73, -90), (side * 75, -240), (side * 72, TOP - 30)])
        s.sheet(ribbon(post, lambda t: 25 + 20 * (1 - t) ** 12), rounded_paint(s, look, side * 75, 20), look.rim)
        s.fill(bark(post, 22, 16), look.shade, 0.6)
    beam = sag(-112, TOP - 26, 112, TOP - 26, 12)
    s.sheet(ribbon(beam, 30), s.down(TOP - 40, TOP, look.light, look.face, look.shade), look.rim, 0.4)
    s.fill(bark(beam, 26, 14), look.shade, 0.6)
    for side in (-1, 1):
        lashing(s, side * 73, TOP + 8, 14)
    ivy(s, look, -75, -230, 4)
    ivy(s, look, 75, TOP - 20, -170)
    s.fill(vine(-100, TOP - 16, 90) + vine(104, TOP - 16, 56), look.leaves)


def stone_frame(s, look):
    for side in (-1, 1):
        carved_column(s, side * 78, -8, -TOP - 8, 30, look.light, look.shade, band=look.accent)
    lintel = lathe(0, TOP, [(102, 2), (102, -24), (114, -32), (114, -40), (52, -42), (0, -72)])
    s.sheet(lintel, s.down(TOP - 70, TOP + 4, look.light, look.face, look.shade), look.rim, 0.4)
    s.line([(-102, TOP - 25), (102, TOP - 25)], look.shade, 2, 0.8)
    s.fill("".join(star(x, TOP - 12, 6, 2, 0.7) for x in steps(-88, 88, 10)), look.accent, 0.75)


@picture((-136, TOP - 84, 136, 24), variants=list(LOOKS), density=100)
def gate_frame(s):
    look = LOOKS[s.variant]
    (timber_frame if look.leaves else stone_frame)(s, look)
