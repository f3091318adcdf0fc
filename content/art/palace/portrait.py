"""Pamina's portrait, in the flat tones of the cast."""

from paint import *

from ._night import crescent

SKIN, SKIN_SHADE, BLUSH = "#ffe4d6", "#f0b8b0", "#ff9aa8"
HAIR, HAIR_SHADE, HAIR_LIGHT = "#5a48c8", "#38288e", "#a8b4ff"
GOWN, GOWN_SHADE, INK = "#fff6e4", "#ecc8b4", "#2a0c2c"
FACE = "M-52,-62 C-56,-20 -40,14 2,27 C42,15 58,-20 54,-62 C50,-112 -48,-112 -52,-62Z"


def _eye(s, x, side):
    y = -34
    white = disc(x, y, 13, 14)
    s.fill(white, WHITE)
    with s.inside(white):
        s.fill(disc(x + 1, y, 10, 13), s.down(y - 12, y + 12, "#6a3410", "#f0a030"))
        s.fill(disc(x + 1, y - 1, 5.5, 7.5), INK)
    s.fill(disc(x - 3, y - 5, 3.4) + disc(x + 5, y + 5, 1.6), WHITE)
    lid = spline([(x - side * 14, y - 1), (x - side * 7, y - 13), (x + side * 7, y - 13), (x + side * 19, y - 5)])
    s.fill(sliver(lid, 5.5), INK)
    s.fill(sliver(spline([(x - side * 11, y - 23), (x + side * 3, y - 28), (x + side * 16, y - 23)]), 3.4), HAIR_SHADE)
    s.fill(disc(x + side * 9, y + 24, 11, 6), BLUSH, 0.55)


def _gown(s):
    s.fill("M-14,14 L-15,48 C-30,58 -50,58 -62,66 L0,130 L64,66 C52,58 32,58 18,48 L17,14Z", SKIN)
    s.fill("M-14,14 L-15,36 C-4,42 10,38 17,28 L17,14Z", SKIN_SHADE)
    bodice = "M-52,60 C-36,96 38,96 54,60 C92,62 104,110 108,190 L-106,190 C-102,110 -90,62 -52,60Z"
    s.fill(bodice, GOWN)
    for side in (-1, 1):
        s.fill(sliver(spline([(side * 62, 92), (side * 56, 130), (side * 60, 180)]), 11), GOWN_SHADE)
        s.fill(sliver(spline([(side * 96, 118), (side * 78, 126), (side * 60, 118)]), 7), "#ff8fb8")
    s.line("M-52,60 C-36,96 38,96 54,60", GOLD, 7)
    s.fill(star(1, 94, 21, 10, 0.55), GOLD)
    s.fill(disc(1, 94, 8), "#ff8a3c")


def _pamina(s):
    mane = "M0,-126 C-70,-126 -84,-70 -78,-24 C-74,14 -108,34 -100,84 C-96,104 -84,112 -74,118 L76,118 "
    mane += "C92,108 104,96 102,74 C100,36 76,14 80,-24 C86,-70 70,-126 0,-126Z"
    s.sheet(mane, HAIR, HAIR_LIGHT, edge=(-2, -2))
    s.fill("M-52,-30 C-50,10 -70,40 -60,80 L62,80 C72,40 52,10 54,-30Z", HAIR_SHADE)
    s.fill("".join(star(x, y, 5) for x, y in ((-82, 50), (-68, 4), (84, 62), (70, 12), (-88, 78))), GOLD_HI)
    _gown(s)
    s.fill(FACE, SKIN)
    fringe = "M10,-92 C-4,-66 -30,-56 -50,-52 C-54,-30 -50,-10 -44,6 C-72,-20 -74,-112 2,-118 "
    fringe += "C76,-112 74,-20 47,6 C54,-16 54,-36 50,-54 C32,-60 18,-72 10,-92Z"
    with s.inside(FACE):
        s.sheet(fringe, HAIR, SKIN_SHADE, edge=(0, 6))
    s.fill(fringe, HAIR)
    for lock in ([(-6, -100), (-36, -84), (-56, -58)], [(24, -100), (46, -84), (58, -58)]):
        s.fill(sliver(spline(lock), 6), HAIR_LIGHT)
    _eye(s, -22, -1)
    _eye(s, 26, 1)
    s.line("M4,-16 Q7,-10 1,-9", "#d88c88", 2.2)
    s.fill("M-11,2 Q2,6 15,1 Q11,14 2,14 Q-7,14 -11,2Z", "#d83c68")
    s.fill("M-7,3.5 Q2,6 11,3 Q9,8 2,8 Q-5,8 -7,3.5Z", WHITE)
    s.fill(sliver(spline([(-56, -88), (0, -113), (58, -88)]), 8) + crescent(1, -126, 17, DOWN), GOLD)
    s.fill(star(1, -131, 8), WHITE)


@picture((-180, -250, 180, 225), density=120)
def pamina_portrait(s):
    """5.3 by 7, about its middle: the night's daughter before a sunrise."""
    canvas = disc(0, 0, 138, 178)
    rim = [(x, y * 1.27) for x, y in arc(0, 0, 156, n=36)]
    s.fill(disc(0, 0, 158, 200) + "".join(disc(x, y, 11) for x, y in rim), GOLD_LO)
    s.fill(disc(0, 0, 154, 195) + "".join(disc(x, y - 1, 8) for x, y in rim), gilt(s, -220, 240))
    s.line(disc(0, 0, 147, 187), GOLD_HI, 2.5)
    s.line(canvas, "#6b3d14", 7)
    with s.inside(canvas):
        s.fill(s.frame, s.down(-180, 150, "#6a58c8", "#f08cb8", "#ffc88a"))
        s.fill(sunburst(0, -44, 100, 190, 28), "#fff0c0", 0.35)
        s.fill(disc(0, -44, 108), "#ffe9b0", 0.85)
        _pamina(s)
    crest = "".join(curl(side * 8, -204, UP + side * 1.35, 84, 13, -side * 9) for side in (-1, 1))
    s.sheet(crest + star(0, -212, 32, 8, 0.5), gilt(s, -244, -184), GOLD_LO, edge=(0, 2))
    s.fill(disc(0, -212, 9), "#f03fb8")
