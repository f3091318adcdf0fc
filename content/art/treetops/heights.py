"""The great trees that Papageno climbs, and what he finds in them and at their feet."""

from paint import *

from ._dawn import BLOSSOM, CREEPER, DARK, PLANK, PLANT_RIM, SUN_RIM, bedded_rock, cascade, crown, furrows, moss, wood

LAMPLIGHT = "#fff0d0"


def shelf_fungus(s, x, y, r):
    for k, down in ((0.6, 0.62), (0.8, 0.32), (1, 0)):
        cap = poly(arc(x + r * down * 0.5, y + r * down, r * k, pi, tau, 14, 0.42))
        s.sheet(cap, "#a85c74", "#f4b8a2", edge=(1, -2))


def knot_hole(s, x, y, r):
    """Somebody lives here."""
    s.sheet(disc(x, y, r * 1.3, r * 1.75), "#48263c", "#8c5458", edge=(2, -2))
    s.fill(disc(x, y, r, r * 1.4), DARK)
    for side in (-1, 1):
        s.fill(disc(x + side * r * 0.34, y, r * 0.22), LAMPLIGHT)
        s.fill(disc(x + side * r * 0.3, y + 1, r * 0.1), DARK)


@picture((-720, -2250, 720, 60), density=52)
def elder_tree(s):
    """The oldest tree of the wood, from its roots to where a crown takes over."""
    trunk = spline([(0, 50), (-16, -400), (22, -850), (-18, -1300), (10, -1750), (0, -2050)], 12)
    d = ribbon(trunk, lambda t: 370 - 130 * t + 330 * (1 - t) ** 16)
    for side in (-1, 1):
        d += ribbon(spline([(side * 110, -260), (side * 230, -80), (side * 400, -20), (side * 540, 30)]), 130, 14)
        d += ribbon(
            spline([(side * 30, -1640), (side * 190, -1860), (side * 420, -1960), (side * 560, -2100)]), 150, 40
        )
    s.sheet(d, s.along(-220, 0, 220, 0, "#2c152e", "#43233c", "#70424f"), SUN_RIM, edge=(3, -1))
    with s.inside(d):
        furrows(s, trunk, 380, 420)
    ivy = [(x + 140 * sin(i * 0.075), y) for i, (x, y) in enumerate(roughen(trunk[1:50], 1, 12))]
    s.sheet(sprig(ivy, 24, 5), CREEPER, PLANT_RIM, edge=(1, -1))
    knot_hole(s, 20, -300, 44)
    knot_hole(s, -20, -1200, 34)
    for x, y, r in ((-170, -170, 52), (160, -430, 46), (-140, -760, 44), (140, -1130, 50), (-120, -1600, 40)):
        shelf_fungus(s, x, y, r)
    moss(s, [(x, rnd(-30, -6), rnd(44, 70)) for x in (-430, -300, -190, 150, 280, 420)])


@picture((-640, -420, 640, 400), variants=2, density=52)
def great_crown(s):
    """A whole treetop, about its middle. The second is in flower."""
    for y, reach in ((-190, 220), (-90, 380), (20, 450), (130, 380)):
        spots = [(x, y + rnd(-34, 34)) for x in scatter(-reach, reach + 30, 92)]
        crown(s, spots, 88, 128, flowering=s.variant == 2)


@picture((-620, -900, 620, 360), variants=2, density=44)
def front_crown(s):
    """Hangs into the top of the view from its origin, and is tall enough to stay there through a double jump."""
    rows = ((-20, 200), (-130, 340), (-260, 420), (-400, 440), (-540, 400), (-680, 280))
    d = "".join(clump(x, y + rnd(-30, 30), rnd(120, 160), 28) for y, w in rows for x in scatter(-w, w + 40, 110))
    d += disc(0, -370, 400, 330) + "".join(vine(x, -30, rnd(170, 320), 20) for x in scatter(-250, 260, 130))
    s.sheet(d, TREETOPS.foreground, "#6c3848", edge=(1.2, -1.2))


@picture((-350, -150, 350, 200))
def bridge(s):
    """Ten units from post to post; its origin is midway between their feet."""
    rope_bridge(s, -320, 0, 320, 0, PLANK, "#f7e0b4", 1.15)


@picture((-130, -110, 130, 30))
def nest(s):
    for x, lean, colour in ((-30, -0.25, "#a8d8d0"), (32, 0.3, "#f4c4d0"), (0, 0, "#f4e4cc")):
        s.sheet(poly(place(arc(0, 0, 21, squash=1.35), x, -46, a=lean)), colour, WHITE, edge=(1.5, -1.5))
    s.fill(poly(arc(0, -36, 84, 0, pi, 20, 0.5)), PLANK)
    for colour in ("#543444", "#7c5048", "#b07c60"):
        twigs = [walk(rnd(-96, 20), rnd(-40, -6), rnd(0.1, 0.5), rnd(60, 90), -0.7, 0.1) for _ in range(16)]
        s.fill("".join(sliver(twig, rnd(3, 5)) for twig in twigs), colour)


@picture((-40, -8, 40, 170))
def lantern(s):
    """Hangs from its origin."""
    s.line([(0, 0), (0, 76)], PLANK, 2.5)
    shade = disc(0, 104, 25, 29)
    s.fill(shade, s.around(0, 108, 32, WHITE, LAMPLIGHT, BLOSSOM, "#d8709c"))
    s.line("".join(disc(0, 104, r, 29) for r in (8, 18)), "#b05c84", 1, 0.6)
    s.fill(box(-11, 72, 22, 6) + box(-10, 130, 20, 5) + leaf(0, 134, DOWN, 26, 0.2), PLANK)


def pillar(s, x, h, w):
    """A tower of rock h high, with a tree on it."""
    left = [(-1.7, 0.04), (-1.2, -0.2), (-1.05, -0.4), (-0.8, -0.6), (-1.15, -0.9), (-0.8, -1)]
    right = [(0.7, -1.01), (1.12, -0.88), (0.8, -0.66), (1.1, -0.5), (1.24, -0.26), (1.8, 0.04)]
    outline = [(x + u * w, v * h) for u, v in left + right]
    d, _, tips = tree(x + w * 0.2, -h, w * 1.5, w * 0.14, 0.3, 0, 1)
    wood(s, d, h * 2)
    crown(s, tips, w * 0.28, w * 0.4, flowering=True)
    bedded_rock(s, poly(roughen(outline, 8, 22)), -h - 20, 60, x - w * 1.8, x + w * 1.9)
    s.fill("".join(vine(x + u * w, -h, rnd(0.8, 2) * w) for u in (-0.8, -0.2, 0.7)), CREEPER)
    moss(s, [(x + u * w, -h, w * rnd(0.3, 0.44)) for u in (-0.7, -0.1, 0.56)])


def hazy(s):
    """Within this, paint sinks halfway into the morning haze, so that nobody takes it for footing."""
    matrix = "0.5 0 0 0 0.36  0 0.45 0 0 0.25  0 0 0.45 0 0.32  0 0 0 1 0"
    haze = s.define("filter", 'color-interpolation-filters="sRGB"', f'<feColorMatrix values="{matrix}"/>')
    return s.group(f'filter="url(#{haze})"')


@picture((-260, -860, 260, 60), variants=2, density=44)
def sea_stack(s):
    with hazy(s):
        pillar(s, 0, (380, 560)[s.variant - 1], 96)


@picture((-900, -2150, 900, 90), density=36)
def twin_stacks(s):
    """Two giants with a bridge between them, and a stream that falls from the taller."""
    with hazy(s):
        rope_bridge(s, -330, -1560, 360, -1240, PLANK, SUN_RIM)
        pillar(s, -470, 1560, 200)
        pillar(s, 480, 1240, 170)
        cascade(s, -500, -1500, 0, 90)


@picture((-24, -24, 24, 24), density=130)
def snore(s):
    letter = [(-12, -14), (13, -15), (-12, 14), (14, 13)]
    s.line(letter, DARK, 11)
    s.line(letter, LAMPLIGHT, 6)


@picture((-28, -30, 28, 30), density=130)
def note(s):
    d = disc(-6, 13, 10, 8) + box(0, -22, 4, 35) + leaf(1, -22, 0.7, 24, 0.26)
    s.line(d, DARK, 4)
    s.fill(d, LAMPLIGHT)


@picture((-34, -20, 34, 20))
def swift(s):
    """A bird far off, white for tinting."""
    s.fill("".join(sliver(spline([(0, 8), (side * 12, -8), (side * 30, -6)]), 7) for side in (-1, 1)), WHITE)
    s.fill(disc(0, 6, 4), WHITE)
