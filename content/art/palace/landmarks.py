"""Large pieces that each give a part of the palace a face of its own."""

from paint import *

from ._night import BINDINGS, DARK, ICE, IRON, MAGENTA, MOONLIGHT, RIM, SILVER, VELVET
from ._night import book_pile, candle, crescent, ironwork, marble, night_view


def dais(s, r, count):
    """Shallow steps, whose edges stay dim because nobody stands on them."""
    for i in range(count):
        s.sheet(
            box(-r + 44 * i, -22 * (i + 1), 2 * r - 88 * i, 34 if i == 0 else 22),
            s.down(-22 * (i + 1), -22 * i, "#303a8a", "#181c54"),
            "#5c68b8",
        )


@picture((-420, -740, 420, 30), density=64)
def throne(s):
    glow(s, 0, -380, 360, "#8c78e8", 0.5)
    for i, a in enumerate(steps(pi - 0.35, tau + 0.35, 22)):
        reach = 310 if i % 2 else 250
        s.fill(ribbon([polar(0, -360, a, 150), polar(0, -360, a, reach)], 9, 1), "#6c78c4")
        s.fill(star(*polar(0, -360, a, reach + 10), 15 if i % 2 else 9, 4, 0.3), SILVER)
    s.fill(disc(0, -360, 170), s.around(0, -380, 190, "#3c3c9c", "#181c5c"))
    s.sheet(crescent(0, -360, 176, DOWN), s.down(-500, -180, "#f2f5ff", "#7884cc"), WHITE)
    back = poly(arch(0, -330, 130, -110, 0.9))
    s.line(back, RIM, 16)
    s.fill(back, s.down(-440, -110, VELVET, "#3c1048"))
    s.fill("".join(star(x, y + abs(x) * 0.8, 4) for y in range(-360, -190, 50) for x in (-32, 0, 32)), SILVER, 0.6)
    s.fill(star(0, -472, 30, 8, 0.4), WHITE)
    arms = "".join(curl(u * 80, -66, UP + u * 0.05, 170, 20, u * 8) for u in (-1, 1))
    marble(s, arms + box(-84, -132, 168, 66), 0, 130)
    s.sheet(disc(0, -138, 76, 17), VELVET, "#d058b8")
    dais(s, 300, 3)
    s.fill(lathe(0, 0, [(84, 10), (62, -68)]), s.down(-68, 10, VELVET, "#48124c"))


@picture((-460, -700, 460, 30), density=64)
def orrery(s):
    y = -400
    glow(s, 0, y, 280, MOONLIGHT, 0.5)
    s.sheet(gear(-90, -100, 66) + gear(84, -84, 50, 5), "#20266c", "#5c68b8")
    stand = spline([(120, -20), (70, -44), (24, -90), (34, -140), (12, -180), (8, -340)], 5)
    marble(s, lathe(0, 0, stand) + ribbon(arc(0, y, 230, 0.1, pi - 0.1), 14), 0, 200)
    s.fill(disc(0, y, 62), s.around(-20, y - 20, 90, WHITE, "#c4ccf8", "#6c78c4"))
    s.fill("".join(rock(rnd(-34, 34), y + rnd(-34, 34), rnd(4, 12)) for _ in range(9)), RIM, 0.4)
    for r, tilt, at, size, colour in (
        (150, 0.5, 5, 15, ICE),
        (230, -0.6, 36, 21, "#e078cc"),
        (310, 0.22, 17, 28, "#9478e8"),
        (390, -0.16, 3, 20, SILVER),
    ):
        orbit = place(arc(0, 0, r, squash=0.34), 0, y, a=tilt)
        s.line(orbit, "#252d78", 6)
        s.line(orbit, RIM, 2.4)
        u, v = orbit[at]
        glow(s, u, v, size * 2.6, colour, 0.5)
        s.fill(disc(u, v, size), s.around(u - size * 0.4, v - size * 0.4, size * 1.6, WHITE, colour, "#252d78"))
    dais(s, 190, 1)


@picture((-420, -760, 420, 30), density=64)
def telescope(s):
    """It looks out through a round window."""
    with s.inside(disc(130, -480, 220)):
        night_view(s, 130, -700, -260)
        s.fill(crescent(220, -580, 34), WHITE)
    s.sheet(voussoirs(130, -480, 216, 34, 26, 0, tau), "#343e8c", RIM)
    legs = "".join(
        ribbon(spline([(-60, -250), (-60 + u * 50, -120), (-60 + u * 140, -20)]), 20, 10) for u in (-1, 0, 1)
    )
    ironwork(s, legs + gear(-60, -250, 62))
    a = -0.72
    for start, end, w in ((-250, -190, 18), (-196, -90, 40), (-96, 130, 64), (124, 270, 86)):
        across = s.along(
            *polar(-60, -290, a + UP, w / 2), *polar(-60, -290, a + DOWN, w / 2), "#aab4ec", "#4450a4", "#161a50"
        )
        s.fill(ribbon([polar(-60, -290, a, start), polar(-60, -290, a, end)], w * 0.86, w), across)
        s.sheet(ribbon([polar(-60, -290, a, end - 10), polar(-60, -290, a, end)], w + 10), "#6c78c4", SILVER)
    s.sheet(disc(-60, -286, 17), IRON, SILVER)
    dais(s, 300, 1)
    book_pile(s, 170, -22, 5)
    candle(s, 170, -87, 24)


@picture((-330, -520, 400, 60), density=72)
def great_still(s):
    alchemy_engine(s, 0, 0, IRON, "#97a4d8", MAGENTA)


@picture((-480, -700, 480, 40), density=60)
def library(s):
    for x, w, h in ((-290, 220, 440), (290, 220, 440), (0, 300, 600)):
        bookcase(s, x, 0, w, h, "#141848", BINDINGS)
    for x in (-168, 168):
        carved_column(s, x, 0, 430, 34, "#4c58ac", "#141850", band=RIM)
        candle(s, x, -430, 30)
    rungs = "".join(
        trace([(lerp(130, 50, t) - 22, -420 * t), (lerp(130, 50, t) + 22, -420 * t)]) for t in steps(0.08, 0.94, 10)
    )
    ladder = rungs + "".join(trace([(130 + u, 6), (50 + u, -420)]) for u in (-22, 22))
    s.line(ladder, DARK, 8)
    s.line(ladder, "#6c64b4", 4)
    book_pile(s, -70, 4, 6)


@picture((-380, -560, 380, 40), density=64)
def moon_fountain(s):
    glow(s, 0, -270, 290, MOONLIGHT, 0.45)
    marble(s, lathe(0, 0, spline([(60, -40), (24, -90), (36, -150), (14, -220), (22, -280), (8, -380)], 5)), 0, 50)
    for y, r, drop in ((-300, 84, 110), (-186, 160, 130)):
        jets = [
            [(u * (r + 44 * t**0.5 * k), y + drop * t) for t in steps(0, 1, 12)]
            for u in (-1, 1)
            for k in (0.3, 0.7, 1.1)
        ]
        jets += [walk(x, y, DOWN, drop) for x in scatter(-r * 0.8, r * 0.9, 30)]
        marble(s, poly(arc(0, y, r, 0, pi, 20, 0.3)) + box(-r - 6, y - 8, 2 * r + 12, 9), 0, r)
        s.fill("".join(sliver(jet, rnd(2.5, 6)) for jet in jets), "#c4e4ff", 0.65)
    marble(s, lathe(0, 0, [(270, 12), (262, -10), (284, -46), (296, -50), (296, -62)]), 0, 330)
    s.fill("".join(moon_phase(x * 270, -28, 11, x) for x in steps(-0.75, 0.75, 6)), SILVER, 0.8)
    s.fill(crescent(0, -432, 56, 1.1), s.down(-490, -376, WHITE, "#aab4ec"))
    motes(s, 16, -240, -420, 240, -70, ICE, 2)
