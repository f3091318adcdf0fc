"""The storm, seen through halls of rock. Heights are those of a view 900 px high, about each plane's origin."""

from paint import *

from ._storm import AMETHYST, CYAN, DARK, flutes, pillar

MIDDLE = (0, 450)


@picture((-1050, 0, 1050, 900), MIDDLE, density=60, grain=1.5, light=(-60, 330), dark=DARK)
def sky(s):
    storm(s, "#d4f2ff", "#6c78b8", "#30326e")
    drops = [(rnd(s.left, s.right), rnd(200, 800)) for _ in range(520)]
    s.line("".join(trace([(x, y), (x - 11, y + 38)]) for x, y in drops), "#e0f0ff", 1, 0.18)
    s.fill(s.frame, s.around(0, 430, 1100, *[("#242868", 0.7 * k) for k in (0, 0, 0.15, 0.55, 1)], squash=0.66))


@picture((-420, 240, 620, 640), MIDDLE, variants=2, density=60)
def far_bolt(s):
    """It is pale and thin, so that nobody takes it for the lightning that hurts."""
    x, y, side = ((-90, 268, -1), (300, 300, 1))[s.variant - 1]
    strike = bolt(x, y, x + side * 100, y + 240, 30)
    branches = ((5, -130, 120), (13, 110, 60), (20, -40, 70))
    forks = "".join(trace(bolt(*strike[i], strike[i][0] + side * u, strike[i][1] + v, 24, 4)) for i, u, v in branches)
    s.line(trace(strike) + forks, "#8cd8ff", 10, 0.7, blur=6)
    s.line(forks, "#e0f4ff", 1.4, 0.8)
    s.line(strike, "#f2feff", 2.8)


def peaks(s, spots, paint, light):
    """Crags that repeat with the stage, all lit from one side."""
    for spot in spots:
        with s.group(""):
            crags(s, [spot], paint, light, 0.45)


@picture((-1280, 380, 1280, 860), MIDDLE, density=56, tile="x", grain=1.5, light=(-9000, 0))
def far_crags(s):
    paint = s.down(400, 680, "#4c5698", "#7490c4")
    peaks(s, [(x, 640, rnd(100, 220), rnd(150, 230)) for x in scatter(s.left, s.right, 80)], paint, "#d8f4ff")
    mist(s, 630, 80, "#9cc4e8", 0.6)


@picture((-1408, 300, 1408, 900), MIDDLE, density=56, tile="x", grain=1.5, light=(-9000, 0))
def near_crags(s):
    stature = noise(330, 1, s.width)
    spots = [
        (x, 770, rnd(90, 170) + 250 * abs(stature(x)) * rnd(0.5, 1.1), rnd(150, 220))
        for x in scatter(s.left, s.right, 115)
    ]
    peaks(s, spots, s.down(340, 770, "#2e306c", "#3c4884", "#4c78b0"), "#a8d4f4")
    mist(s, 750, 80, "#6cc0e8", 0.5)
    s.fill(box(s.left, 790, s.width, 110), s.down(790, 890, ("#4478ac", 0), "#4478ac"))


def hall(s, pillars, roof, floor, fang):
    """The shape of a roof and a floor that draw together towards each pillar (x, waist), and the floor's line."""

    def nearness(x):
        gaps = [abs((x - u + s.width / 2) % s.width - s.width / 2) / (150 + waist) for u, waist in pillars]
        return 1 / (1 + min(gaps) ** 2)

    above = [(x, y + 150 * nearness(x)) for x, y in ridge(s, roof, 24, 170)]
    under = [(x, y - 90 * nearness(x)) for x, y in ridge(s, floor, 18, 170)]
    d = below(above, s.top) + below(under, s.bottom)
    d += "".join(pillar(x, roof + 40, floor, waist, 170 + waist) for x, waist in pillars)
    for line, way, gap in ((above, 1, 34), (under, -0.7, 56)):
        for x in scatter(s.left, s.right, gap):
            k = rnd(0.3, 1) ** 2 * (0.6 + 1.5 * nearness(x))
            d += stalactite(x, height(line, x) - way * 40, way * (56 + fang * k), 36 + 34 * k)
    return d, under


def sunk_in(s, top, foot):
    """Fades a plane to the flat colours that continue it above and below."""
    s.fill(box(s.left, s.top, s.width, 110), s.down(s.top + 6, s.top + 110, top, (top, 0)))
    s.fill(box(s.left, s.bottom - 110, s.width, 110), s.down(s.bottom - 110, s.bottom - 6, (foot, 0), foot))


@picture((-1600, -80, 1600, 1000), MIDDLE, density=54, tile="x")
def far_hall(s):
    d, floor = hall(s, [(-1250, 60), (-620, 150), (560, 90), (760, 44), (1380, 170)], 90, 830, 100)
    s.sheet(d, s.down(0, 900, "#2a2c68", "#3e4488", "#40549a", "#3064a4"), "#7cacdc", edge=(-1.5, 1))
    flutes(s, d, (s.left - 20, s.top, s.right + 20, s.bottom), 420)
    for x in scatter(s.left + 100, s.right - 100, 290):
        light = rng.choice(("#48b8dc", "#48b8dc", "#9480e4"))
        crystals(s, x, height(floor, x) + 26, rnd(34, 64), light, "#24508c", rnd(-0.4, 0.4), 0.4)
    sunk_in(s, "#2a2c68", "#3064a4")


@picture((-2048, -200, 2048, 1100), MIDDLE, density=50, tile="x")
def near_hall(s):
    pillars = [(-860, 230), (900, 130), (1760, 70)]
    d, floor = hall(s, pillars, -30, 920, 140)
    s.sheet(d, s.down(-100, 1000, "#18183f", "#25265c", "#28306e", "#1c3064"), "#4c68b0", edge=(-2, 1))
    flutes(s, d, (s.left - 20, s.top, s.right + 20, s.bottom), 520)
    for (x, waist), light in zip(pillars, (AMETHYST, CYAN, AMETHYST)):
        for u, y in ((0.3, 690), (-0.35, 250)):
            crystals(s, x + u * waist, y, 30 + waist * 0.16, mix(light, "#20245a", 0.35), "#242c70", u * 2, 0.35)
    for x in scatter(s.left + 100, s.right - 100, 520):
        crystals(s, x, height(floor, x) + 30, rnd(60, 96), "#2c9cc4", "#14306c", rnd(-0.3, 0.3), 0.4)
    sunk_in(s, "#18183f", "#1c3064")
