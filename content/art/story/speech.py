"""Speech bubbles, the letterbox and the small signs of a conversation. What is white takes a speaker's colour."""

from paint import *

PAPER, INK, NIGHT = "#fff6e0", "#0a0a24", "#0e1238"


def _card(half_width, half_height, r):
    corners = enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1)))
    turns = (arc(u * (half_width - r), v * (half_height - r), r, i * pi / 2, (i + 1) * pi / 2, 14)
             for i, (u, v) in corners)
    return poly([point for turn in turns for point in turn])


def _tail():
    return poly(spline([(-4, -30), (18, -22), (42, -5), (68, 12)]) + spline([(68, 12), (40, 16), (16, 20), (-4, 30)]))


@picture((-80, -65, 80, 65), unit=1, density=1.5, slices=(62,) * 4)
def bubble(s):
    s.fill(_card(80, 65, 48), PAPER)
    s.line(_card(68, 53, 37), "#e3c48c", 1.6, 0.8)


@picture((-110, -95, 110, 95), unit=1, density=1.5, slices=(90,) * 4)
def bubble_mount(s):
    """The coloured sheet under a bubble, which is 30 smaller on every side."""
    s.add(f'<path d="{_card(88, 73, 55)}" transform="translate(0 7)" fill="{INK}" fill-opacity="0.55"/>', blur=6)
    s.fill(_card(87, 72, 55), s.down(-72, 72, WHITE, "#c8c0d0"))


@picture((-20, -50, 90, 50), unit=1, density=1.5)
def tail(s):
    s.fill(_tail(), PAPER)


@picture((-20, -50, 90, 50), unit=1, density=1.5)
def tail_mount(s):
    s.line(_tail(), "#d8d2de", 13)
    s.fill(_tail(), "#d8d2de")


@picture((-60, -30, 60, 30), unit=1, density=1.5, slices=(36, 26, 36, 26))
def name_ribbon(s):
    band = poly([(-56, -23), (56, -23), (43, 0), (56, 23), (-56, 23), (-43, 0)])
    s.add(f'<path d="{band}" transform="translate(0 3)" fill="{INK}" fill-opacity="0.4"/>', blur=1.5)
    s.fill(band, s.down(-23, 23, WHITE, "#c8c0d0"))


@picture((0, -4, 96, 116), unit=1, origin=(48, 56), tile="x")
def letterbox(s):
    """The lower bar, with a scalloped gilt edge."""
    edge = [point for x in (0, 48) for point in sag(x, 2, x + 48, 2, 9)]
    s.fill(below(edge, 120) + box(-2, 14, 100, 104), "#06061a")
    s.line(edge, GOLD_LO, 2.2)
    s.fill(star(0, 17, 5, 4, 0.35) + star(48, 17, 5, 4, 0.35), GOLD_LO)


@picture((-30, -26, 30, 26), unit=1, density=1.5)
def pointer(s):
    arrow = poly(soften([(-22, -16), (0, -9), (22, -16), (0, 19)], 0.1))
    s.line(arrow, "#3c200e", 5)
    s.fill(arrow, gilt(s, -16, 19))


@picture((-40, -40, 40, 40), unit=1, density=1.5)
def gauge(s):
    s.line(disc(0, 0, 28), INK, 16)
    s.line(disc(0, 0, 28), gilt(s, -34, 50), 10)


@picture((-56, -44, 56, 56), unit=1, density=1.5, variants=("tamino", "papageno"))
def thought(s):
    """What is on each hero's mind: love, and lunch."""
    puffs = "".join(disc(x, y, 15) for x, y in arc(0, 0, 33, n=9, squash=0.62))
    puffs += disc(0, 0, 36, 24) + disc(34, 38, 6) + disc(46, 47, 3.5)
    s.line(puffs, NIGHT, 4)
    s.fill(puffs, PAPER)
    if s.variant == "tamino":
        s.fill(poly(mirror(spline([(0, -8), (8, -17), (19, -13), (18, 2), (0, 19)]))), "#e8486c")
    else:
        s.fill(leaf(0, -11, -0.6, 18) + leaf(0, -11, pi + 0.6, 18), "#4ca85c")
        s.fill("".join(disc(x, y, 6.5) for x, y in ((-11, -4), (0, -5), (11, -4), (-6, 6), (6, 6), (0, 15))), "#d42c74")
