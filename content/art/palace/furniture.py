"""What stands in the Queen's rooms, and what hangs on their walls and from their ceilings."""

from paint import *

from ._night import BINDINGS, DARK, IRON, MOONLIGHT, RIM, SILVER, VELVET, VELVET_SHADE
from ._night import book_pile, bottle_row, candle, crescent, ironwork, marble, night_view, rose, window_frame


@picture((-90, -930, 90, 40), variants=(6, 10, 14), density=64)
def column(s):
    """That many units tall."""
    carved_column(s, 0, 0, s.variant * UNIT, 40 + 2.4 * s.variant, "#5460b4", "#141850", band=RIM)


@picture((-220, -560, 220, 30), variants=2, density=64)
def window(s):
    """For a back wall; its origin is its sill."""
    w, y = ((130, -220), (230, -300))[s.variant - 1]
    with s.inside(poly(arch(0, y, w, 0, 0.7))):
        night_view(s, 0, y - w, 0)
    window_frame(s, 0, y, w, 0, "#252d78")


@picture((-200, -200, 200, 200), density=64)
def rose_window(s):
    glow(s, 0, 0, 200, MOONLIGHT, 0.6)
    s.sheet(voussoirs(0, 0, 108, 26, 20, 0, tau), "#343e8c", RIM)
    rose(s, 0, 0, 108, "#1b2266")


@picture((-520, -640, 520, 20), variants=(8, 14), density=44)
def alcove(s):
    """A softly lit recess, that many units wide, to set a puzzle in."""
    r = s.variant * UNIT / 2
    outline = [(-r, 16), *arc(0, -380, r, pi, tau, 40, 190 / r), (r, 16)]
    s.fill(poly(outline), s.around(0, -140, r + 240, "#4c50ac", "#333a90", "#1c2264"))
    with s.inside(poly(outline)):
        s.line(place(outline, 12, 16), DARK, 44, 0.45, blur=12)
    for colour, w in (("#10143e", 36), ("#38428f", 28), ("#252d78", 12), ("#6c78c4", 2)):
        s.line(outline, colour, w)
    for x in (-r, r):
        carved_column(s, x, 0, 390, 38, "#5460b4", "#141850", band=RIM)
    s.sheet(disc(0, -574, 32), "#252d78", RIM)
    s.fill(crescent(-2, -574, 21), SILVER)


@picture((0, -150, 512, 16), tile="x", density=56)
def wainscot(s):
    """Panelling for the foot of a back wall."""
    s.fill(box(0, -130, s.width, 146), s.down(-130, 0, "#181c58", "#282c78"))
    for x in range(32, s.width, 64):
        s.sheet(poly(arch(x, -78, 42, -16, 0.5)), s.down(-110, 0, "#12164a", "#20246c"), "#3c4694", edge=(1.5, 1.5))
    s.sheet(box(0, -138, s.width, 11), "#2c3484", "#4c56a8")


@picture((-420, -420, 420, 420), density=14, grain=1.5)
def wall_light(s):
    """The light that a window or a chandelier throws on a back wall, about its middle."""
    glow(s, 0, 0, 420, "#8c90f4", 0.6, screen=False)


@picture((-150, -460, 150, 20), variants=2, density=64)
def bookcase(s):
    bookcase(s, 0, 0, 100 + 60 * s.variant, 200 + 100 * s.variant, "#141848", BINDINGS)


@picture((-60, -110, 60, 10), variants=2)
def books(s):
    book_pile(s, 0, 2, 3 * s.variant)


@picture((-110, -80, 110, 50), variants=2)
def bottles(s):
    bottle_row(s, -20 * s.variant, 26 * s.variant, 0)


@picture((-90, -120, 90, 40))
def candles(s):
    for x, h in ((-16, 22), (0, 44), (17, 30)):
        candle(s, x, 2, h)


@picture((-150, -100, 150, 70))
def shelf(s):
    """For a back wall."""
    book_pile(s, -60, 0, 3)
    bottle_row(s, 0, 90, 0)
    s.fill(box(-110, 0, 220, 8) + "".join(curl(x, 6, DOWN, 60, 6, x / -9) for x in (-84, 84)), IRON)


@picture((-200, -230, 200, 20), density=72)
def workbench(s):
    leg = [(9, 4), (5, -12), (12, -52), (6, -66), (10, -84)]
    ironwork(s, lathe(-120, 0, leg) + lathe(120, 0, leg) + box(-120, -30, 240, 6) + box(-146, -98, 292, 16))
    book_pile(s, -96, -98, 4)
    book_pile(s, 40, -30, 2)
    candle(s, -96, -150, 22)
    bottle_row(s, -24, 120, -98)


@picture((-130, -300, 130, 20))
def candelabrum(s):
    d = lathe(0, 0, [(30, 4), (24, -8), (7, -20), (4, -70), (10, -82), (4, -94), (3, -190), (10, -196)])
    for u in (-1, 1):
        d += ribbon(arc(0, -172, 46, DOWN, DOWN - u * pi / 2, 10), 5) + box(u * 46 - 9, -175, 18, 5)
        d += curl(0, -96, UP + u * 0.4, 56, 4, u * 9)
    ironwork(s, d)
    for x, y in ((-46, -175), (0, -196), (46, -175)):
        candle(s, x, y, 26)


@picture((-170, -280, 170, 20), variants=2)
def moonflowers(s):
    stems = [walk(u * 8, -80, UP + u * 0.5, rnd(60, 70 + 40 * s.variant), u * 0.9, n=8) for u in steps(-1, 1, 4)]
    s.sheet("".join(sprig(stem, 20, 3) for stem in stems), "#1c2c68", "#5c84c4", edge=(-1, -1))
    marble(s, urn(0, 0, 1.3), 0, 30)
    for stem in stems:
        glow(s, *stem[-1], 44, "#f0a0e0", 0.5)
        s.fill(star(*stem[-1], 13, 5, 0.6), s.around(*stem[-1], 13, "#d848b0", "#f8d8f8", WHITE))


@picture((-110, -290, 110, 20))
def armillary(s):
    marble(s, lathe(0, 0, [(42, 4), (40, -12), (28, -18), (26, -66), (38, -74), (38, -82)]), 0, 36)
    glow(s, 0, -177, 80, MOONLIGHT, 0.5)
    s.sheet(armillary(0, -82, 56), "#5460b4", SILVER, edge=(-1, -1))


@picture((-110, -330, 110, 20))
def owl_statue(s):
    marble(s, lathe(0, 0, [(52, 4), (50, -14), (38, -22), (34, -104), (48, -114), (48, -126)]), 0, 44)
    body = spline(
        [(16, 0), (38, -34), (42, -80), (36, -104), (42, -132), (36, -152), (42, -176), (18, -160), (0, -160)], 5
    )
    marble(s, lathe(0, -126, body), 0, 50, "#aab4ec")
    wings = "".join(leaf(u * 34, -226, DOWN + u * 0.1, 96, 0.2) for u in (-1, 1))
    s.fill(wings + disc(-17, -258, 17) + disc(17, -258, 17), "#1c2264", 0.6)
    s.line(
        "".join(trace(arc(x, y, 6, 0, pi, 6)) for y in (-214, -196, -178) for x in (-13, 0, 13)), "#1c2264", 1.5, 0.7
    )
    s.fill(ring(-17, -258, 9, 4) + ring(17, -258, 9, 4) + leaf(0, -254, DOWN, 20, 0.4), SILVER)


@picture((-210, -10, 210, 330), density=72)
def chandelier(s):
    d = chain(0, 8, 130) + lathe(0, 130, [(3, 0), (12, 22), (4, 44), (6, 86), (20, 104), (0, 140)])
    cups = [(u * r, y) for u in (-1, 1) for r, y in ((132, 206), (72, 186))]
    for x, y in cups:
        d += ribbon(spline([(0, 222), (x * 0.5, y + 46), (x * 0.9, y + 32), (x, y)]), 6, 4) + box(x - 11, y - 2, 22, 5)
    s.line("".join(trace(sag(0, 140, x, y, 22)) for x, y in cups), RIM, 1, 0.7)
    ironwork(s, d)
    s.fill("".join(star(x * 0.8, y + 60, 11, 2, 0.45) for x, y in cups + [(0, 226)]), SILVER)
    for x, y in cups:
        candle(s, x, y, 24)


@picture((-130, -10, 130, 330), variants=2)
def hanging_stars(s):
    for i, x in enumerate((-50, 0, 48)):
        y = rnd(50, 130 * s.variant)
        s.line([(x, 0), (x, y)], SILVER, 1, 0.5)
        glow(s, x, y + 12, 50, MOONLIGHT, 0.5)
        s.fill(crescent(x - 4, y + 14, 15) if i == 1 else star(x, y + 10, 14, 4, 0.3), "#e6ecff")


@picture((-70, -10, 70, 130))
def herbs(s):
    for x in (-24, 20):
        y = rnd(16, 46)
        s.line([(x, -4), (x, y)], RIM, 1.2)
        s.fill(
            "".join(sprig(walk(x, y, DOWN + a, 56, -a, n=7), 11) for a in (-0.45, 0, 0.45)),
            rng.choice(("#4c6cac", "#8058ac")),
        )


@picture((-90, -20, 90, 400), variants=2, density=64)
def banner(s):
    h, colour = ((300, "#6c2478"), (370, "#2c3c9c"))[s.variant - 1]
    s.sheet(
        lathe(0, 0, [(56, 0), (56, h - 50), (0, h)]),
        s.along(-56, 0, 56, 0, *[mix(colour, DARK, k) for k in (0.1, 0.4, 0, 0.3, 0.55)]),
    )
    s.line(lathe(0, 0, [(46, 14), (46, h - 55), (0, h - 14)]), RIM, 1.6, 0.8)
    s.fill(
        crescent(-4, h * 0.36, 28) + star(-10, h * 0.35, 10) + star(0, h * 0.62, 13) + star(0, h * 0.75, 8),
        SILVER,
        0.85,
    )
    ironwork(s, box(-70, -4, 140, 7) + disc(-72, 0, 7) + disc(72, 0, 7))


@picture((0, 0, 240, 640), density=56)
def drape(s):
    """Hangs in the top left corner of a room ten units high."""
    drape(s, 0, 210, 370, VELVET, VELVET_SHADE)
    s.line(sag(0, 358, 50, 370, 8), RIM, 5)


@picture((-200, 0, 460, 760), density=24)
def moonbeam(s):
    with s.faded(s.down(0, 760, (WHITE, 0), *[WHITE] * 4)):
        shaft(s, 0, 0, 200, 760, 130, 300, MOONLIGHT, 0.3)
