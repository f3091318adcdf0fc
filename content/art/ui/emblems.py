"""The title, the studio's mark and the other large pictures of the way in."""

from paint import *

from ._gilding import *

_SERIF = [(0, -98), (22, -121), (33, -106), (32, -60)]

# Each letter is its width and the paths of the pen, from a baseline at 0 to an x-height of 120.
_LETTERS = {
    "S": (176, [[(146, -196), (166, -236), (126, -274), (62, -264), (32, -212), (56, -158), (116, -110), (146, -52),
                 (120, 12), (46, 38), (-28, 18), (-52, -36), (-22, -68), (8, -46)]]),
    "T": (150, [[(-22, -150), (-44, -178), (-14, -210), (50, -210), (120, -202), (164, -220)],
                [(76, -208), (70, -110), (62, -26), (38, 2), (8, -10)]]),
    "e": (102, [[(12, -50), (54, -64), (80, -96), (62, -122), (26, -104), (8, -54), (20, -10), (54, 0), (92, -30)]]),
    "h": (122, [[(70, -206), (54, -226), (32, -204), (26, -100), (25, -40), (24, 2)],
                [(26, -56), (50, -104), (78, -121), (92, -96), (90, -22), (101, 0), (126, -24)]]),
    "i": (78, [_SERIF + [(32, -18), (44, 0), (74, -26)]]),
    "l": (90, [[(62, -186), (92, -226), (76, -264), (42, -246), (29, -170), (27, -80), (29, -20), (52, 2), (104, -14),
                (128, -54), (108, -76), (90, -58)]]),
    "r": (115, [_SERIF + [(31, -24), (30, 2)], [(32, -58), (52, -102), (76, -122), (92, -112), (98, -98)]]),
}  # fmt: skip


def _lettering(word, x, y, k):
    d = ""
    for letter in word:
        advance, paths = _LETTERS[letter]
        for path in paths:
            d += nib(place([(u - 0.1 * v, v) for u, v in path], x, y, k), (46 if letter == "S" else 35) * k, hair=0.3)
        x += advance * k
    return d


@picture((-460, -260, 460, 240), unit=1)
def title(s):
    d = _lettering("Sirrel", -330, 90, 1) + _lettering("The", -62, -104, 0.46) + star(-106, -70, 25, 4, 0.4)
    d += sliver(spline([(-230, 146), (-100, 128), (80, 142), (250, 130)]), 9) + tendril(170, 138, -0.05, 190, 6)
    shape = '<use href="#%s" stroke-linejoin="round"' % s.define("path", f'd="{d}"')
    s.add(f'{shape} y="8" stroke="{INK}" stroke-width="22" opacity="0.6"/>', blur=12)
    s.add(f'{shape} y="3" stroke="#2a1230" stroke-width="13"/>')
    s.add(f'{shape} y="4" fill="#9c5a16" stroke="#9c5a16" stroke-width="2"/>')
    s.add(f'{shape} y="-1.5" fill="{WHITE}" stroke="{WHITE}"/>')
    face = s.down(-190, 150, GOLD_HI, "#ffe48c", "#ffe9a0", GOLD, "#e8982c")
    s.add(f'{shape} fill="{face}" stroke="{face}" stroke-width="0.8"/>')
    for x, y, r in ((-168, -180, 20), (340, -96, 15), (-372, -30, 12), (168, -76, 10)):
        glow(s, x, y, r * 2.4, GOLD_HI, 0.7, screen=False)
        s.fill(star(x, y, r, 4, 0.18), WHITE)


@canvas_picture(200)
def tavrin(s):
    """The studio's mark: a fir, a moon and a star in a toy theatre's arch."""
    opening = poly(arch(0, -20, 270, 160))
    s.fill(opening, s.down(-160, 160, "#141850", "#274682", "#4f97b0", "#9adbd6"))
    with s.inside(opening):
        stars(s, 70, 60, "#dff6ff")
        glow(s, 50, -56, 130, "#c9efee", 0.7)
        s.fill(poly(place(arc(0, 0, 44, -2.2, 2.2) + arc(-14.7, 0, 37.3, 1.88, -1.88), 50, -56, a=0.6)), CREAM)
        s.sheet(below(ridge(s, 96, 20, 120, 2), 200) + conifer(84, 104, 80), "#2c618e", "#c9efee")
        s.sheet(below(ridge(s, 134, 10, 140, 2), 200) + conifer(-56, 140, 210), NIGHT_LO, "#7fd2d8")
    gold_wire(s, opening, -160, 200, 9)
    gold_wire(s, [(-166, 164), (166, 164)], 150, 190, 10)
    gold_leaf(s, star(0, -158, 32, 4, 0.36), -190, -126)
    for side in (-1, 1):
        gold_leaf(s, tendril(side * 146, 156, UP + side * 0.2, 140, 6, side), 40, 170)


@canvas_picture(260, 190)
def headphones(s):
    gold_wire(s, arc(0, 20, 150, pi, tau), -140, 60, 14)
    s.line(arc(0, 20, 150, pi * 1.27, pi * 1.73), INK, 36)
    s.line(arc(0, 20, 150, pi * 1.27, pi * 1.73), s.down(-150, -70, WHITE, SILVER, "#7480c4"), 30)
    for side in (-1, 1):
        with s.group(f'transform="scale({side} 1) translate(136 76) rotate(10)"'):
            gold_leaf(s, poly(place(rounded(32, 58, 30), 12, 0)), -60, 60, 5)
            cushion = poly(place(rounded(20, 74, 20), -18, 0))
            s.line(cushion, INK, 5)
            s.fill(cushion, s.down(-74, 74, WHITE, SILVER, "#7480c4"))
            s.fill(star(22, 0, 15, 4, 0.35), "#8c5414")
            s.line(trace(arc(0, 0, 74, -0.55, 0.55)) + trace(arc(0, 0, 100, -0.55, 0.55)), SILVER, 5, 0.5)
    glow(s, 0, 50, 110, GOLD, 0.5, screen=False)
    gold_leaf(s, quaver(-14, 92, 1.35), -14, 116)


@picture((-1300, -540, 1300, 540), unit=1, density=0.6, grain=1.5)
def night(s):
    """The backcloth of the logo and of the loading scene."""
    s.fill(s.frame, s.down(-540, 540, "#0c0e34", "#161c58", "#22307c", "#1c2460"))
    glow(s, 0, -80, 820, "#4f7cd0", 0.5)
    for r in (250, 330, 430):
        s.fill(disc(0, -90, r), SILVER, 0.035)
    stars(s, 700, 260, "#dff6ff")
    for y, stature, colour in ((430, 130, "#18205c"), (510, 190, "#0a0c2c")):
        hills = ridge(s, y, 24, 320)
        spots = (x for x in scatter(s.left, s.right, 46) if abs(x) > 560)
        firs = "".join(conifer(x, height(hills, x) + 10, stature * rnd(0.6, 1) * abs(x) / 700) for x in spots)
        s.sheet(below(hills, s.bottom) + firs, colour, "#34489c")
