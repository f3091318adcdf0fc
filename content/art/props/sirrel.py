"""The Sirrel itself, and the application's icon that shows it."""

from paint import *

_OUTLINE = "#2a1c40"


def _pipe(s):
    """A silver pipe bent like the new moon, from a gold beak to a gold moonbell: 520 wide, about (0, 0)."""
    bore = spline([(-200, -34), (-120, 22), (-10, 46), (92, 26), (158, -28)], 15)

    def width(t):
        return 25 + 30 * t + 12 * t * (1 - t)

    def beside(i, share):
        return polar(*bore[i], heading(bore, i) + UP, width(i / 60) * share)

    def gold(d, top, bottom):
        s.line(d, _OUTLINE, 6)
        s.fill(d, gilt(s, top, bottom))

    for i, drop, charm in ((23, 34, star(0, 16, 19, 5, 0.48)), (37, 44, moon_phase(-8, 18, 20, -0.68))):
        x, y = beside(i, -0.5)
        with s.group(f'transform="translate({x:.1f} {y + drop:.1f})"'):
            s.line([(0, -drop), (0, 2)], GOLD_LO, 3)
            gold(charm + disc(0, -drop / 2.4, 4), -10, 40)

    body = ribbon(bore, width)
    s.line(body, _OUTLINE, 6)
    s.fill(body, "#c9d4f6")
    with s.inside(body):
        s.line([beside(i, -0.5) for i in range(61)], "#7480c4", 24, blur=3)
        s.fill(sliver([beside(i, 0.3) for i in range(61)], 10), "#ffffff")
        chased = (leaf(*beside(i, -0.22), heading(bore, i) + (-1) ** i * 0.6, 13) for i in range(8, 55, 3))
        s.fill("".join(chased), "#5c66b0", 0.6)
    for i in (17, 24, 31, 38, 45):
        x, y = beside(i, 0.1)
        s.fill(disc(x, y, 7.5 + i / 16), gilt(s, y - 12, y + 12))
        s.fill(disc(x, y, 4 + i / 18), _OUTLINE)
    for i in (0, 10, 52):
        x, y = bore[i]
        gold(poly(place(arc(0, 0, width(i / 60) * 0.62, squash=0.26), x, y, a=heading(bore, i) + DOWN)), y - 30, y + 30)

    beak = spline([(0, -12), (-24, -13), (-46, -5), (-62, 4), (-40, 9), (-20, 13), (0, 12)], 5)
    gold(poly(place(beak, *bore[0], a=heading(bore, 0))), -85, -20)

    def on_bell(pts):
        return place(pts, *bore[-1], a=heading(bore, 60))

    gold(poly(on_bell(place(arc(0, 0, 70, squash=0.3), 78, 0, a=DOWN))), -260, -40)
    s.fill(poly(on_bell(place(arc(0, 0, 56, squash=0.26), 79, 0, a=DOWN))), "#7a4410")
    for side in (-1, 1):
        petal = [(-6, 0), (-8, 27), (26, 34), (54, 52), (70, 84), (76, 52), (62, 18), (34, 0)]
        gold(poly(on_bell([(u, v * side) for u, v in spline(petal, 6)])), -130, 10)
    gold(
        poly(on_bell(spline([(-10, 0), (6, 20), (44, 24), (84, 0)], 6) + spline([(84, 0), (44, -24), (6, -20)], 6))),
        -110,
        -4,
    )
    s.fill(sliver(on_bell(walk(16, 0, 0, 56)), 4), GOLD_LO)
    (x, y), *_ = on_bell([(0, 0)])
    gold(disc(x, y, 13), y - 14, y + 14)
    s.fill(disc(x, y, 8.5), s.around(x + 2, y - 3, 11, "#ffffff", "#86d9ff", "#3c6cd0"))
    s.fill(star(-74, 20, 20, 4, 0.14, pi / 12) + star(226, -118, 16, 4, 0.16), GOLD_HI)


@picture((-280, -170, 280, 170), unit=320, density=480)
def sirrel(s):
    """1.6 units long, and fine enough to fill the loading screen."""
    _pipe(s)


@picture((-128, -128, 128, 128), unit=1)
def sirrel_icon(s):
    tile = poly(soften(soften(soften([(-120, -120), (120, -120), (120, 120), (-120, 120)], 0.14), 0.25), 0.25))
    s.fill(tile, s.down(-120, 120, "#141850", "#274682", "#4f97b0"))
    glow(s, -20, -34, 100, "#c9efee", 0.9)
    s.fill(disc(-20, -34, 54), "#f6fff8")
    with s.group('transform="translate(2 26) rotate(-14) scale(0.42)"'):
        _pipe(s)
    s.line(tile, gilt(s, -120, 120), 8)
