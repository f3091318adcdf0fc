"""The two puzzles that a spark runs through, and the moon dial."""

from paint import *

from ._night import ICE, IRON, MAGENTA, MOONLIGHT, SILVER, ironwork, marble
from ._puzzles import RECESS, board, gold, recess, rounded, tile

WIRE_HEIGHTS = {"low": 36, "mid": 0, "high": -36}
WIRE_GAPS = (-269, 0, 269)
CELL = 128


def _wire(s, x0, x1, start, end):
    y0, y1, bend = WIRE_HEIGHTS[start], WIRE_HEIGHTS[end], (x1 - x0) * 0.6
    d = f"M{x0},{y0} C{x0 + bend},{y0} {x1 - bend},{y1} {x1},{y1}"
    s.line(d, ICE, 12, 0.6, blur=4)
    s.line(d, "#e6f8ff", 5)
    s.fill(disc(x0, y0, 7) + disc(x1, y1, 7), WHITE)


@picture((-74, -74, 74, 74), variants=("mid_high", "low_high", "mid_low", "high_low", "low_mid"), density=110)
def wire_tile(s):
    tile(s, 120, 120, "#3c3c9c", "#181a58", loose=True)
    _wire(s, -56, 56, *s.variant.split("_"))


@picture((-530, -300, 530, 160))
def wire_board(s):
    """A wire with three gaps, 4.2 apart, under a glass tube 3.1 higher, whose shutters it works."""
    for x in WIRE_GAPS:
        ironwork(s, box(x + 26, -196, 9, 110) + gear(x + 30, -132, 24))
        marble(s, lathe(x, 136, [(8, 0), (14, -18), (44, -46)]), x, 44)
    board(s, 900, 140)
    for x0, x1, start, end in (
        (-440, -337, "high", "mid"),
        (-201, -68, "high", "low"),
        (68, 201, "high", "mid"),
        (337, 440, "low", "mid"),
    ):
        _wire(s, x0, x1, start, end)
    for x in WIRE_GAPS:
        recess(s, rounded(x, 0, 124, 124, 12))
    y = -198
    for left, right in ((-420, -320), (-250, -51), (19, 218), (288, 420)):
        glass = box(left, y - 22, right - left, 44)
        s.fill(glass, s.down(y - 22, y + 22, (SILVER, 0.6), (ICE, 0.1), (ICE, 0.15), (SILVER, 0.5)))
        s.sheet(rounded(left, y, 12, 56, 4) + rounded(right, y, 12, 56, 4), "#8490dc", WHITE)
    for x, colour in ((-448, ICE), (448, MAGENTA)):
        s.fill(disc(x, y, 42), s.around(x, y, 42, RECESS, mix(RECESS, colour, 0.5)))
        marble(s, ring(x, y, 46, 9) + lathe(x, -84, [(22, 0), (7, -16), (7, -60), (16, -72)]), x, 46, SILVER)
    s.fill(star(448, y, 24, 8, 0.45), MAGENTA)


@picture((-30, -30, 30, 90), density=110)
def shutter(s):
    """It hangs from its origin."""
    s.sheet(lathe(0, 0, [(0, 80), (13, 62), (9, 20), (5, 0)]), MAGENTA, "#ffd0ea", edge=(-1.5, 0))
    marble(s, disc(0, 0, 11), 0, 11, WHITE)


@picture((-520, -280, 520, 250))
def maze_board(s):
    """Seven cells by three, 2.1 apart, over an empty night."""
    board(s, 950, 412)
    s.fill(rounded(0, 0, 940, 402, 14), "#07061e")
    s.fill("".join(star(rnd(-460, 460), rnd(-190, 190), rnd(1.5, 5)) for _ in range(110)), MOONLIGHT, 0.7)


@picture((-70, -70, 70, 70), density=100)
def maze_socket(s):
    s.fill(rounded(0, 0, 116, 116, 12), "#1c1c58", 0.5)
    corners = (place([(30, 56), (56, 56), (56, 30)], 0, 0, a=a) for a in steps(0, tau, 4)[1:])
    s.line("".join(map(trace, corners)), GOLD, 5)


@picture((-74, -74, 74, 74), variants=("plain", "start", "finish", "up", "down", "right"), density=100)
def maze_tile(s):
    tile(s, CELL, CELL, "#5c68b8", "#303a8a", loose=False)
    if s.variant == "plain":
        s.line(disc(0, 0, 30) + star(0, 0, 44, 4, 0.3), "#7884cc", 2.5)
    elif s.variant in ("start", "finish"):
        s.fill(disc(0, 0, 42), RECESS)
        marble(s, ring(0, 0, 46, 8), 0, 46, SILVER)
        finish = s.variant == "finish"
        s.fill(
            star(0, 0, 28, 8, 0.45) if finish else poly([(48, -13), (63, 0), (48, 13)]), MAGENTA if finish else WHITE
        )
    else:
        s.sheet(_arrow(s.variant), "#e6ecff", IRON, edge=(1, 3))


@picture((-74, -74, 74, 74), variants=("up", "down", "right"), density=110)
def loose_arrow(s):
    tile(s, CELL - 8, CELL - 8, "#6a3c94", "#341858", loose=True)
    gold(s, _arrow(s.variant), -44, 54)


def _arrow(way):
    half = [(0, -44), (34, -4), (12, -10), (14, 42), (0, 32)]
    return poly(place(mirror(half), 0, 0, a={"up": 0, "right": pi / 2, "down": pi}[way]))


@picture((-74, -74, 74, 74), variants=5, density=120)
def moon(s):
    """From the young sliver to the old one."""
    s.line(disc(0, 0, 56), gilt(s, -60, 70), 9)
    s.fill(disc(0, 0, 54), "#181a58")
    lit = moon_phase(0, 0, 49, (-0.8, -0.5, 0, 0.5, 0.8)[s.variant - 1])
    s.fill(lit, s.around(0, -10, 64, WHITE, "#fff2c8", "#e0c898"))
    with s.inside(lit):
        craters = ((-18, -20, 9), (22, 8, 11), (-8, 26, 7), (36, -16, 5), (-37, 8, 6), (10, -34, 5))
        s.fill("".join(disc(*crater) for crater in craters), "#b8a088", 0.4)


@picture((-480, -190, 480, 230))
def moon_dial(s):
    """Five numbered places on an arch. The first still shows the moon that belongs there."""
    places = ((-358, 90), (-186, 6), (0, -26), (186, 6), (358, 90))
    band = spline([(-420, 132), *places, (420, 132)])
    scrolls = "".join(curl(side * 20, 70, DOWN - side * 1.2, 230, 15, -side * 10) for side in (-1, 1))
    ironwork(s, scrolls + ribbon(band, 40))
    s.sheet(star(0, 96, 44, 8, 0.45), SILVER, WHITE)
    for count, (x, y) in enumerate(places, 1):
        s.sheet(star(x, y, 82, 20, 0.88), "#4c58ac", SILVER, shadow=0.5)
        recess(s, disc(x, y, 61))
        s.fill("".join(star(x + 26 * (i - (count - 1) / 2), y - 102, 12, 4, 0.42) for i in range(count)), WHITE)
    s.fill(moon_phase(*places[0], 49, -0.8), MOONLIGHT, 0.35)
