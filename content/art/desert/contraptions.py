"""The desert's own machinery, and the cage in which Papageno arrives."""

from paint import *

from ._colours import LAMPLIGHT, MASONRY, PLANT, RUIN_LIT, RUIN_RIM, RUIN_SHADE, SUNBEAM
from ._ruins import courses, drift, glyphs, ruin_sheet

KEYLINE, ROPE, EMBER_RED = "#3b2010", "#c7a571", "#ff3524"


@picture((-216, -30, 216, 30), density=100)
def seesaw_plank(s):
    """6.4 long, about its axle."""
    timber(s, (-204, 0), (204, 0), 18, "#4d2620")
    s.line([(-202, -9), (202, -9)], GOLD_HI, 3.5)
    s.sheet("".join(box(x - 6, -11, 12, 22) for x in (-194, -100, 100, 194)), gilt(s, -12, 14), KEYLINE, edge=(0, 2))
    s.sheet(disc(0, 0, 20), gilt(s, -22, 22), KEYLINE, edge=(0, 2))
    s.fill(star(0, 0, 14, 8, 0.45), GOLD_LO)


@picture((-310, -160, 310, 30), density=100)
def seesaw_pivot(s):
    """Its axle is 0.9 above its foot."""
    for side in (-1, 1):
        sand = spline([(side * x, y) for x, y in ((300, 8), (250, -4), (214, -13), (190, 8))])
        s.sheet(poly(sand), "#d8845a", MASONRY[0])
    glow(s, 0, -58, 90, GOLD, 0.5)
    stand = lathe(0, 0, [(54, 20), (50, -10), (38, -12), (34, -26), (23, -28), (10, -60)])
    s.line(stand, DESERT.dark, 5)
    s.sheet(stand, s.along(-54, 0, 54, 0, "#e8a070", "#a85450", "#5c2648"), MASONRY[0], edge=(-1.5, -1.5))


@picture((-64, -64, 64, 64), density=100)
def weight(s):
    """A boulder, 1.5 across."""
    boulder(s, 0, 0, 52, ("#ffe6c2", "#ffd0a0", "#4c1c38", "#1c0a24"), 0.95)
    s.line(disc(0, 0, 27), gilt(s, -28, 28), 4)
    s.fill(star(0, 0, 20, 8, 0.45), gilt(s, -20, 20))


@picture((-290, -900, 940, 40), density=64)
def gantry(s):
    """Carries a counterweight's rope from the pulley over its origin to the one 10.5 further on, both 12 up."""
    for x in (-205, 336, 850):
        carved_column(s, x, 0, 790, 70, RUIN_LIT, RUIN_SHADE)
        drift(s, x, 80, 22)
    lintel = poly(
        roughen([(-262, -788), (-272, -866), (520, -870), (560, -846), (640, -868), (918, -866), (908, -788)], 2)
    )
    ruin_sheet(s, lintel, -300, 1500)
    courses(s, lintel, -280, -870, 920, (96, 40))
    s.line("".join(star(x, -826, 17, 8, 0.5) for x in steps(-200, 850, 8)), RUIN_RIM, 2, 0.6)
    s.fill("".join(vine(x, -790, rnd(50, 170), 12) for x in (-130, 150, 250, 430, 470, 770)), PLANT)
    s.line(sag(0, -776, 672, -776, 14), KEYLINE, 6)
    s.line(sag(0, -776, 672, -776, 14), ROPE, 3.2)


@picture((-80, -360, 80, 24), density=90)
def counterweight(s):
    """A stone 2 wide and 5 high, on ember teeth. Its origin is at their tips."""
    s.sheet(
        "".join(poly([(x - 13, -32), (x + 13, -32), (x, 2)]) for x in steps(-48, 48, 4)),
        s.down(-32, 0, "#7c1820", EMBER_RED, "#ffb070"),
        KEYLINE,
    )
    s.line(disc(0, -332, 15), KEYLINE, 10)
    s.line(disc(0, -332, 15), gilt(s, -350, -316), 6)
    stone = lathe(0, 0, [(60, -26), (66, -34), (66, -56), (60, -62), (58, -286), (65, -292), (65, -310), (44, -322)])
    s.sheet(stone, s.along(-66, 0, 66, 0, "#c87452", "#843c48", "#3c1634"), MASONRY[0], edge=(-1.6, -1.6))
    s.line(glyphs(0, -250, -96, 17), "#ffd8a0", 3, 0.8)
    s.line(box(-40, -276, 80, 204), RUIN_SHADE, 2.5, 0.6)
    s.sheet(box(-66, -54, 132, 12) + box(-65, -306, 130, 11), s.along(-66, 0, 66, 0, GOLD_HI, GOLD, GOLD_LO), KEYLINE)


@picture((-90, -290, 90, 16), variants=3, density=70)
def fire_tongue(s):
    """One of the flames that stand shoulder to shoulder in a wall of fire."""
    for size, top, foot in ((240, "#c01830", EMBER_RED), (170, "#ff5a2c", "#ff8a38"), (96, "#ffb060", "#fff0c0")):
        tongues = flame(0, 0, size * rnd(0.85, 1.1), rnd(-0.08, 0.08))
        with s.group('transform="scale(0.62 1)"'):
            s.fill(tongues, s.down(-size, 0, top, foot), 0.92)


@picture((-64, -34, 64, 10), density=90)
def fire_jet(s):
    """The iron mouth under a flame."""
    s.sheet(lathe(0, 0, [(30, 8), (22, -6), (34, -20), (38, -26)]), "#2c1020", "#ff8a40")


@picture((-130, -170, 130, 84), density=110)
def padlocked_cage(s):
    """Just Papageno's size, about his origin."""
    floor = 66
    bars = "".join(trace([(u * f, v) for u, v in arch(0, -52, 164, floor, 0.1)]) for f in (1, 0.78, 0.42))
    bars += trace(sag(-82, floor - 22, 82, floor - 22, 5))
    s.line(bars + disc(0, -154, 11), KEYLINE, 6)
    s.line(bars + disc(0, -154, 11), gilt(s, -170, 90), 3.2)
    s.sheet(
        lathe(0, floor, [(86, -8), (92, -2), (92, 8)]) + disc(0, -140, 16, 7), gilt(s, 54, 80), KEYLINE, edge=(0, 2)
    )
    s.line(trace(arch(-62, 10, 24, 24)), KEYLINE, 8)
    s.line(trace(arch(-62, 10, 24, 24)), "#c9d4f6", 4.5)
    s.sheet(poly(soften(soften([(-86, 18), (-38, 18), (-40, 58), (-84, 58)]))), gilt(s, 14, 60), KEYLINE, edge=(0, 2.5))
    s.fill(disc(-62, 33, 5) + poly([(-62, 33), (-58, 49), (-66, 49)]), KEYLINE)


@picture((-90, -30, 90, 190), density=64)
def lit_window(s):
    """A latticed window for the face of a wall, with its origin at the top."""
    opening = poly(arch(0, 56, 60, 132, 0.2))
    glow(s, 0, 80, 90, SUNBEAM, 0.3)
    s.sheet(poly(arch(0, 54, 84, 140, 0.2)) + box(-50, 132, 100, 12), "#4c1e42", RUIN_LIT)
    s.fill(opening, s.down(14, 132, "#c0584c", SUNBEAM, LAMPLIGHT))
    with s.inside(opening):
        s.line(
            "".join(trace([(-40, y - u * 40), (40, y + u * 40)]) for y in range(-20, 190, 24) for u in (-1, 1)),
            PLANT,
            3,
        )


@picture((-520, -1330, 620, 60), variants=2, density=48)
def front_palm(s):
    """A palm in the foreground, whose crown hangs into the top of the view from 15 above its foot."""
    lean = 0.2 if s.variant == 1 else -0.1
    trunk = walk(0, 60, UP + lean, 1060, -lean * 1.2, n=30)
    stems = [
        walk(*trunk[-1], UP + u * 2 + rnd(-0.1, 0.1), rnd(330, 400), u * 0.6 + (0.7 if u > 0 else -0.7), n=24)
        for u in steps(-1, 1, 7)
    ]
    shape = "".join(frond(stem, 74, 0.8, 0.13) for stem in stems) + ribbon(trunk, 44, 24)
    with s.faded(s.down(-40, 56, WHITE, (WHITE, 0))):
        s.sheet(shape, "#12051a", "#4c1c3c", edge=(-1.5, -1.5))
