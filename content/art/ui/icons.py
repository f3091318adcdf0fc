"""Round buttons, cream icons for them, and the small pictures of the HUD."""

from paint import *

from ._gilding import *

icon_picture = canvas_picture(40, density=1.5)


def _strokes(s, w, *lines):
    d = "".join(line if isinstance(line, str) else trace(line) for line in lines)
    s.line(d, INK, w + 4, 0.6)
    s.line(d, CREAM, w)


def _solid(s, d):
    _strokes(s, 5, d)
    s.fill(d, CREAM)


def _pause(s):
    _solid(s, box(-16, -19, 8, 38) + box(8, -19, 8, 38))


def _close(s):
    _strokes(s, 10, [(-16, -16), (16, 16)], [(16, -16), (-16, 16)])


@canvas_picture(70, density=1.5, variants=("round", "pause", "close"))
def button(s):
    """A blank round button, and the two faces of the pause button."""
    drop_shadow(s, disc(0, 0, 57), blur=3.5)
    s.fill(disc(0, 0, 56), s.around(0, -24, 84, "#3c4496", NIGHT, NIGHT_LO), 0.94)
    medal(s, 56)
    if s.variant != "round":
        (_pause if s.variant == "pause" else _close)(s)


@icon_picture
def icon_close(s):
    _close(s)


@icon_picture
def icon_play(s):
    _solid(s, poly([(-12, -20), (22, 0), (-12, 20)]))


@icon_picture
def icon_skip(s):
    _solid(s, "".join(poly([(x, -15), (x + 21, 0), (x, 15)]) for x in (-22, 4)))


@icon_picture
def icon_check(s):
    _strokes(s, 10, [(-19, 2), (-6, 16), (20, -16)])


@icon_picture
def icon_restart(s):
    _strokes(s, 8, arc(0, 2, 20, -2.2, 2.9))
    _solid(s, poly([(-22, -8), (-15, -26), (-4, -9)]))


@icon_picture
def icon_home(s):
    walls = poly(
        [(0, -23), (25, 0), (17, 0), (17, 21), (7, 21), (7, 5), (-7, 5), (-7, 21), (-17, 21), (-17, 0), (-25, 0)]
    )
    _solid(s, walls)


@icon_picture
def icon_help(s):
    _strokes(s, 9, spline([(-13, -12), (-6, -22), (8, -21), (13, -10), (2, 1), (0, 8)]))
    _solid(s, disc(0, 23, 3))


@icon_picture
def icon_lock(s):
    _strokes(s, 6, [(-11, 0)] + arc(0, -12, 11, pi, tau) + [(11, 0)])
    _solid(s, box(-17, -2, 34, 24))
    s.fill(disc(0, 7, 4.5) + box(-2, 8, 4, 10), NIGHT)


@icon_picture
def icon_scroll(s):
    _solid(s, box(-18, -23, 36, 42))
    s.line("".join(trace([(-11, y), (11, y)]) for y in (-14, -6, 2)), NIGHT, 2.5)
    gold_leaf(s, star(11, 18, 13, 10, 0.75), 4, 32)


@icon_picture
def icon_swipe(s):
    _strokes(s, 6, spline([(-18, 18), (2, 10), (18, -18)]), [(5, -16), (19, -22), (24, -7)])
    _solid(s, disc(-18, 18, 8))


@icon_picture
def icon_buttons(s):
    _solid(s, "".join(poly(place([(14, -9), (26, 0), (14, 9)], 0, 0, a=a)) for a in steps(0, tau, 4)[1:]))


@canvas_picture(50, density=1.5)
def berry(s):
    drupes = [
        (0, 30),
        (-13, 20),
        (13, 20),
        (-22, 4),
        (22, 4),
        (-16, -11),
        (16, -11),
        (0, -13),
        (-8, 3),
        (9, 4),
        (0, 17),
    ]
    leaves = "".join(leaf(0, -20, a, size, 0.42) for a, size in ((-2.75, 36), (-0.4, 36), (-1.5, 22)))
    whole = "".join(disc(x, y, 12) for x, y in drupes) + leaves
    s.line(whole, CREAM, 9)
    s.line(whole, "#3a0a30", 4.5)
    for x, y in drupes:
        s.fill(disc(x, y, 12), s.around(x + 3, y - 4, 16, "#ff86b4", "#e82c74", "#84104c"))
        s.fill(disc(x + 3.5, y - 4.5, 2.8, 2.2), WHITE, 0.9)
    s.sheet(leaves, s.down(-42, -14, "#a4e874", "#2c9a5c"), "#14503c", edge=(0, 2))


@canvas_picture(50, density=1.5)
def stardust(s):
    glow(s, 0, 0, 50, "#ffab2e", 0.9, screen=False)
    gold_leaf(s, star(0, 0, 22, 4, 0.5, pi / 4), -22, 22)
    gold_leaf(s, star(0, 0, 36, 4, 0.38), -36, 36)
    s.fill(star(0, 0, 17), WHITE)


@canvas_picture(150, variants=3)
def stain(s):
    """A smear of night on the glass, with the starlight that the creature had swallowed still in it."""
    ink = ("#6c50c8", "#4c68d0", "#9450c0")[s.variant - 1]
    for r, opacity, soft in ((78, 0.2, 12), (50, 0.16, 6)):
        blot = spline([polar(0, 0, a, r * rnd(0.7, 1.25)) for a in steps(0, tau, 9)[1:]], 6, True)
        s.fill(poly(blot), ink, opacity, blur=soft)
    spots = [polar(0, 0, rnd(0, tau), 110 * rnd(0.02, 1) ** 0.7) for _ in range(44)]
    s.fill("".join(disc(*spot, rnd(1, 3)) for spot in spots[7:]), mix(ink, WHITE, 0.7), 0.8)
    for spot in spots[:7]:
        glow(s, *spot, 22, WHITE, 0.4, screen=False)
        s.fill(star(*spot, rnd(7, 16), 4, 0.2), "#f4f0ff")


@canvas_picture(60, variants=3, density=1.5)
def note(s):
    glow(s, 0, 0, 60, GOLD, 0.6, screen=False)
    if s.variant == 2:
        heads = ((-26, 30), (18, 22))
        d = "".join(poly(place(arc(0, 0, 15, squash=0.72), x, y, a=-0.4)) + box(x + 8, y - 62, 6, 58) for x, y in heads)
        d += poly([(-18, -36), (32, -45), (32, -31), (-18, -22)])
    else:
        d = quaver(-10, 32, 1 if s.variant == 1 else 0.85)
    gold_leaf(s, d + (star(-26, -18, 12, 4, 0.3) if s.variant == 3 else ""), -46, 52)
