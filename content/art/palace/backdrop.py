"""The night, the palace's far towers and its great hall. Heights are those of a view 900 px high."""

from paint import *

from ._night import DARK, MOONLIGHT, RIM, SILVER, crescent, rose, window_frame

MIDDLE = (0, 450)
WALL_TOP, WALL, WALL_FOOT = "#12164a", "#252d78", "#2c2c7c"


@picture((-1050, 0, 1050, 900), MIDDLE, density=56, grain=1.5, light=(0, 330), dark=DARK)
def sky(s):
    s.fill(s.frame, s.down(40, 660, "#16206c", "#2f48a8", "#7480d6", "#e0a0dc"))
    s.fill(sliver(walk(-1000, 420, -0.3, 2000, 0.25, 0.06), 130), "#b4a8f4", 0.25, blur=30)
    stars(s, 900, 560, WHITE)
    glow(s, 0, 330, 340, "#a4bcff", 0.65)
    s.fill(disc(0, 330, 70), "#8094e0")
    s.fill(crescent(0, 330, 70), WHITE)
    cloud_bank(s, 580, 30, "#d4bcf0", "#a294dc")


@picture((-1280, 220, 1280, 860), MIDDLE, density=56, tile="x", grain=1.5, dark=DARK)
def spires(s):
    keeps = ((-1050, 250), (-640, 170), (-300, 290), (170, 160), (440, 310), (900, 210))
    viaduct = box(s.left, 560, s.width, 150) + "".join(
        poly(arch(x + 32, 604, 46, 710), True) for x in range(s.left, s.right, 64)
    )
    paint = s.down(300, 680, "#30368c", "#5450a8", "#9478c8")
    s.sheet(viaduct, paint, "#d9dcff", edge=(0, -1))
    s.sheet("".join(castle(x, 620, size) for x, size in keeps), paint, "#d9dcff", edge=(1, -1))
    lamps = [
        (x + u * size, 620 - size * k * v)
        for x, size in keeps
        for u, k in ((-0.22, 0.7), (0.02, 1), (0.17, 0.76))
        for v in (0.45, 0.62)
    ]
    s.fill("".join(poly(arch(x, y, 4, y + 8, 0.5)) for x, y in lamps), "#ffe0f8", 0.9)
    cloud_bank(s, 676, 28, "#e0c0ee", "#a88cd4")


def passage(s, x, foot):
    """A corridor whose arches recede towards a rosy light."""
    for t in steps(0, 1, 7):
        k = 1 / (1 + 2.6 * t)
        base = lerp(foot - 170, foot, k)
        opening = arch(x, base - 330 * k, 300 * k, base, 0.5)
        colour = mix("#12164a", "#b47cd4", t**1.5)
        s.fill(poly(opening), s.down(base - 520 * k, base, mix(colour, DARK, 0.2), mix(colour, "#8c70d0", 0.3)))
        s.line(opening, mix(colour, RIM, 0.4), 9 * k)
    glow(s, x, foot - 160, 150, "#f0a0e0", 0.5)


def hanging(s, x, y):
    """A long plum banner, dim with distance."""
    s.fill(lathe(x, y, [(34, 0), (34, 330), (0, 370)]), s.down(y, y + 370, "#2c1c64", "#58308c"))
    s.fill(box(x - 44, y - 3, 88, 5) + crescent(x - 3, y + 250, 16) + star(x, y + 304, 9), "#6c68bc")


def niche(s, x, foot):
    """A shallow recess that holds one of the Queen's instruments."""
    recess = arch(x, foot - 250, 150, foot, 0.3)
    s.fill(poly(recess), s.down(foot - 340, foot, "#141850", "#34348c"))
    s.line(recess, "#38428f", 7)
    glow(s, x, foot - 110, 120, "#8c78e8", 0.4)
    s.sheet(armillary(x, foot - 30, 52) + box(x - 40, foot - 30, 80, 30), "#1c2264", "#6c78c4", edge=(-1, -1))


@picture((-1792, -120, 1792, 1000), MIDDLE, density=56, tile="x", dark=DARK)
def hall(s):
    """Groups of great windows, with long quiet stretches of wall between them."""
    sill, floor = 690, 790
    windows = [(-390, 330, 200), (0, 270, 400), (390, 330, 200), (1400, 290, 300), (-1792, 290, 300)]
    with s.group(""):
        wall = box(s.left + 200, s.top, s.width + 2, s.height)
        shifted = [(x if x > s.left else x + s.width, y, w) for x, y, w in windows]
        wall += "".join(poly(arch(x, y, w, sill, 0.7), True) for x, y, w in shifted)
        s.fill(wall, s.down(-100, 800, WALL_TOP, "#1b2266", WALL, WALL_FOOT))
        with s.inside(wall):
            for _, outline in blocks(s.left + 200, 0, s.right + 200, floor, 96, 44):
                s.fill(poly(outline), rng.choice((SILVER, DARK)), rnd(0.01, 0.04))
            for x, _, w in shifted:
                glow(s, x, 500, w * 0.5 + 230, "#6c78e0", 0.5, 1.3, screen=False)
    for x, y, w in windows:
        window_frame(s, x, y, w, sill, "#252d78")
        if w > 200:
            rose(s, x, y - w * 0.26, w * 0.2, "#252d78")
    s.sheet(
        box(s.left, floor, s.width, 210), s.down(floor, 980, "#4c48a4", "#2c2c7c", "#1c1c58"), "#171b56", edge=(0, -12)
    )
    passage(s, -930, floor)
    for x in (-690, -1170, 680, 1060):
        hanging(s, x, 190)
    for x in (870, -1340):
        niche(s, x, 660)
    for x, _, w in windows:
        gleam = poly([(x - w * 0.45, floor + 4), (x + w * 0.45, floor + 4), (x + w * 0.7, 960), (x - w * 0.7, 960)])
        s.fill(gleam, s.down(floor, 960, ("#d4b8f4", 0.55), ("#d4b8f4", 0)), blur=6)
    for x, _, w in windows:
        with s.faded(s.down(420, 640, (WHITE, 0), WHITE)):
            shaft(s, x, 420, x + 190, 960, w * 0.9, w * 1.5, MOONLIGHT, 0.3)
    glow(s, -930, floor + 30, 200, "#d48cd8", 0.4, 0.3)
    mist(s, floor - 10, 70, "#7c78dc", 0.35)


@picture((-1920, -260, 1920, 1100), MIDDLE, density=52, tile="x", dark=DARK)
def arcade(s):
    piers = (-1920, -1340, -560, 560, 1340, 1920)
    spans = list(zip(piers, piers[1:]))

    def rib(a, b, lift=0):
        return [
            ((a + b) / 2 + u, 190 - lift + v * 250 / (b - a) * 1.7)
            for u, v in arch(0, 0, b - a - 70 + lift, 0, 0.25)[::-1]
        ]

    vault = [(s.left, 190), *(point for a, b in spans for point in rib(a, b)), (s.right, 190)]
    s.sheet(below(vault, s.top), s.down(-200, 200, "#090c30", "#090c30", "#161c58"), "#6c78c4", edge=(0, 3))
    s.line("".join(trace(rib(a, b, 22)) for a, b in spans), "#343e8c", 3)
    painted = [(x, rnd(s.top + 30, height(vault, x) - 50)) for x in scatter(s.left, s.right, 30)]
    s.fill("".join(star(x, y, rnd(3, 10), 4, 0.3) for x, y in painted), "#343e8c")
    for x in piers[:-1]:
        s.fill(star(x, 30, 26, 4, 0.25) + star(x, 30, 15, 4, 0.3, 0.78) + ring(x, 30, 35, 1.5), RIM, 0.55)
        carved_column(s, x, 900, 716, 66, "#343e8c", "#0d1140", band="#6c78c4")
    for a, b in spans:
        for t in (rnd(0.14, 0.26), rnd(0.72, 0.86)):
            x, y = lerp(a, b, t), rnd(130, 250)
            s.line([(x, height(vault, x)), (x, y)], SILVER, 1, 0.4)
            glow(s, x, y + 12, 44, MOONLIGHT, 0.5)
            s.fill(crescent(x - 3, y + 11, 11) if t < 0.5 else star(x, y + 10, 13, 4, 0.3), "#dce4ff")
    baluster = [(9, 0), (4, -8), (10, -26), (4, -52), (8, -60)]
    rail = "".join(lathe(x, 910, baluster) for x in range(s.left, s.right, 32)) + box(s.left, 842, s.width, 10)
    s.sheet(rail + box(s.left, 908, s.width, 192), s.down(840, 1000, "#1b2060", "#10133e"), "#4c56a8", edge=(0, -1.5))
    blind = "".join(poly(arch(x + 48, 990, 60, 1096, 0.5)) for x in range(s.left, s.right, 96))
    s.fill(blind, s.down(940, 1096, "#252a70", "#10133e"))
