"""The cabinets and their gems; the rock's planks and gong; the dominoes."""

from paint import *

from ._night import ICE, IRON, MAGENTA, MOONLIGHT, RIM, SILVER, VELVET, ironwork, marble
from ._puzzles import KEYLINE, RECESS, SIGNS, WOOD, WOOD_LIGHT, board, gold, jewel, recess, rounded, sign, tile


@picture((-64, -64, 64, 64), variants=list(SIGNS), density=120)
def gem(s):
    d, colour = sign(s.variant, 40), SIGNS[s.variant]
    glow(s, 0, 0, 62, colour, 0.5)
    s.line(d, KEYLINE, 11)
    s.line(d, gilt(s, -44, 50), 7)
    jewel(s, d, colour, 40)
    with s.inside(d):
        s.fill(
            "".join(poly([(0, 0), polar(0, 0, a, 60), polar(0, 0, a + 0.5, 60)]) for a in steps(0, tau, 6)), WHITE, 0.2
        )
    s.fill(star(14, -16, 12), WHITE)


@picture((-64, -64, 64, 64), variants=list(SIGNS), density=120)
def socket(s):
    s.line(sign(s.variant, 42), gilt(s, -44, 50), 9)
    s.fill(sign(s.variant, 42), s.down(-40, 40, RECESS, mix(RECESS, SIGNS[s.variant], 0.35)))


def _carcass(s):
    """3 wide and 5.4 high, on claw feet."""
    feet = "".join(lathe(x, 0, [(15, 2), (9, -10), (17, -24)]) for x in (-72, 72))
    finials = "".join(lathe(x, -312, [(10, 0), (4, -10), (10, -20), (0, -38)]) for x in (-84, 84))
    s.sheet(feet + finials, "#5c68b8", SILVER)
    body = poly(arch(0, -290, 130, -20)) + box(-90, -304, 180, 284)
    s.sheet(body, s.along(-90, 0, 90, 0, "#6c3c8c", "#4a2468", WOOD), WOOD_LIGHT, shadow=0.6, edge=(-2, -2))
    s.sheet(box(-98, -314, 196, 13) + box(-98, -34, 196, 14), "#5a3080", "#c8a0e8")
    s.fill(star(0, -332, 12, 8, 0.45), SILVER)
    for x in (-42, 42):
        panel = poly(arch(x, -100, 56, -46, 0.7))
        s.line(panel, WOOD_LIGHT, 5)
        s.fill(panel, "#2c1444")
        s.fill(star(x, -88, 13), RIM)


@picture((-115, -370, 115, 20), density=100)
def cabinet(s):
    """Its socket goes 3.5 above the floor."""
    _carcass(s)
    s.sheet(star(0, -224, 76, 16, 0.86), s.around(0, -224, 76, "#3c4690", "#6c78c4"), SILVER)
    s.line(disc(0, -224, 61), IRON, 2.5)


@picture((-130, -380, 130, 20), density=100)
def lion_cabinet(s):
    """A silver lion, who holds the socket in his jaws 2.4 above the floor."""
    _carcass(s)
    y = -236
    for r, turn, face in ((112, 0, "#4c58ac"), (94, 0.2, "#8490dc")):
        locks = "".join(leaf(*polar(0, y + 14, a + turn, 30), a + turn, r - 26, 0.5) for a in steps(0, tau, 16)[1:])
        s.sheet(locks, face, mix(face, WHITE, 0.5))
    ears = "".join(disc(x, y - 46, 18) for x in (-46, 46))
    head = lathe(0, y, spline([(0, 146), (44, 130), (60, 80), (62, 10), (50, -40), (0, -58)]))
    marble(s, ears + head, 30, 110, "#e6ecff")
    s.fill("".join(disc(x, y - 46, 9) for x in (-48, 48)) + disc(0, -156, 51, 52), "#20266c")
    s.sheet("".join(disc(x, y + 24, 26, 17) for x in (-21, 21)), "#e6ecff", "#5c68b8", edge=(0, 3))
    s.fill(poly(soften([(-17, y + 2), (17, y + 2), (0, y + 22)], 0.25)), "#20266c")
    for side in (-1, 1):
        s.fill(leaf(side * 13, y - 14, UP + side * 1.35, 32, 0.55), "#20266c")
        s.fill(disc(side * 27, y - 17, 5), MAGENTA)
        s.fill(sliver([(side * 8, y - 25), (side * 26, y - 33), (side * 46, y - 31)], 6), "#4c58ac")
        s.fill(poly([(side * 26, y + 40), (side * 41, y + 35), (side * 36, y + 60)]), WHITE)


@picture((-100, -310, 100, 10))
def niche(s):
    """What a cabinet stands before. A gem rests 2.6 above the floor."""
    d = poly(arch(0, -220, 130, -60))
    recess(s, d)
    glow(s, 0, -166, 70, MOONLIGHT, 0.5)
    marble(s, lathe(0, -60, [(36, 0), (14, -12), (12, -36), (40, -48)]), 0, 40)
    s.sheet(disc(0, -112, 42, 10), VELVET, "#d058b8")


@picture((-380, -90, 380, 20))
def table(s):
    """11 wide and 1 high, for loose pieces."""
    legs = "".join(lathe(x, 0, [(13, 4), (6, -10), (15, -30), (9, -52)]) for x in (-320, -110, 110, 320))
    s.sheet(legs + box(-352, -62, 704, 14), WOOD, WOOD_LIGHT)
    swags = "".join(poly(sag(x, -62, x + 96, -62, 30)) for x in range(-336, 336, 96))
    s.sheet(swags, s.down(-62, -30, "#b03898", VELVET), SILVER, edge=(0, 2))


@picture((-250, -10, 250, 70))
def wall_shelf(s):
    """7.4 wide, with its origin on top."""
    ironwork(s, "".join(curl(x, 8, DOWN, 80, 10, -9 if x < 0 else 9) for x in (-200, -60, 60, 200)))
    s.sheet(rounded(0, 8, 474, 14, 6), "#5a3080", "#c8a0e8")


@picture((-125, -34, 125, 34), density=110)
def plank(s):
    """3.4 long."""
    s.line(rounded(0, 0, 216, 22, 6), KEYLINE, 5)
    timber(s, (-106, 0), (106, 0), 20, "#a8648c", "#ffd0ea")
    gold(s, "".join(rounded(x, 0, 14, 28, 4) for x in (-102, 102)) + star(0, 0, 22, 8, 0.6), -20, 22)


@picture((-170, -270, 170, 240))
def plank_rack(s):
    board(s, 236, 376)


@picture((-56, -56, 56, 56), density=110)
def bracket(s):
    s.sheet(star(0, 0, 44, 8, 0.68), s.around(0, 0, 44, "#3c4690", "#8490dc"), SILVER, shadow=0.5)
    s.line(disc(0, 0, 22), GOLD, 6)
    s.fill(disc(0, 0, 20), RECESS)


@picture((-110, -130, 110, 150), density=100)
def gong(s):
    """Its origin is the middle of the disc, 2.1 above the floor."""
    posts = "".join(ribbon([(x, 138), (x, -88)], 13, 9) + lathe(x, 136, [(20, 2), (6, -18)]) for x in (-80, 80))
    ironwork(s, posts + ribbon(spline([(-100, -102), (-50, -88), (50, -88), (100, -102)]), 11))
    s.line([(-26, -54), (-14, -88), (14, -88), (26, -54)], SILVER, 2.5)
    s.fill(disc(0, 0, 62), s.around(-18, -20, 90, GOLD_HI, GOLD, GOLD_LO))
    s.line(disc(0, 0, 52) + disc(0, 0, 32), GOLD_LO, 2.5)
    s.sheet(star(0, 0, 24, 8, 0.5), GOLD_HI, GOLD_LO, edge=(1, 2))


@picture((-70, -70, 70, 70), variants=("dark", "lit"), density=110)
def lever_stone(s):
    """An eye that opens while the lever is free."""
    s.sheet(star(0, 0, 40, 12, 0.8), "#3c4690", SILVER)
    s.fill(disc(0, 0, 28), RECESS)
    if s.variant == "lit":
        glow(s, 0, 0, 68, ICE, 0.8)
        s.fill(leaf(-27, 0, 0, 54, 0.7), WHITE)
        s.fill(disc(0, 0, 9), MAGENTA)
    else:
        s.line(trace(sag(-20, -2, 20, -2, 9)) + "".join(trace([(x, 6), (x * 1.3, 14)]) for x in (-10, 0, 10)), RIM, 3)


@picture((-110, -62, 110, 62), density=120)
def domino(s):
    """3 by 1.5."""
    tile(s, 188, 94, "#3c3c9c", "#181a58", loose=True)
    gold(s, box(-2, -36, 4, 72) + disc(0, 0, 6), -40, 40)


@picture((-44, -44, 44, 44), variants=("moon", "star", "drop", "heart"), density=120)
def pip(s):
    s.line(sign(s.variant, 30), RECESS, 5)
    jewel(s, sign(s.variant, 30), SIGNS[s.variant], 40)


@picture((-480, -150, 480, 110))
def domino_board(s):
    """Four fields, 3.3 apart, chained to one another."""
    board(s, 880, 136)
    for x in steps(-317, 317, 3):
        recess(s, rounded(x, 0, 194, 100, 12))
        s.line([(x, -34), (x, 34)], "#303a8a", 3)
    for x in (-211, 0, 211):
        s.sheet(rounded(x, -58, 46, 9, 4) + rounded(x, 58, 46, 9, 4), SILVER, WHITE)


@picture((-70, -70, 70, 70), unit=1, density=1.2)
def flip_button(s):
    gold(s, disc(0, 0, 56), -56, 70)
    s.line(disc(0, 0, 48), GOLD_HI, 2)
    for a in (0, pi):
        head = place([(-11, -2), (11, -2), (0, 16)], *polar(0, 0, a - 0.4, 27), a=a - 0.4)
        s.fill(ribbon(arc(0, 0, 27, a - 2.5, a - 0.35), 8) + poly(head), "#3c200e")
