"""Large pieces that each give a stretch of the treetops a face of its own."""

from paint import *

from ._dawn import CREEPER, DARK, PLANK, SUN_RIM, bedded_rock, cascade, crown, furrows, moss, wood

LAMPLIGHT = "#fff0d0"


def window(s, x, y, w):
    glow(s, x, y, w * 2.6, LAMPLIGHT, 0.35)
    pane = poly(arch(x, y, w, y + w * 0.7))
    s.fill(pane, s.down(y - w, y + w, "#f4b8a2", LAMPLIGHT))
    s.line(pane + trace([(x, y - w / 2), (x, y + w * 0.7)]) + trace([(x - w / 2, y), (x + w / 2, y)]), PLANK, 3.5)


def thatch(s, x, y, r, h):
    """A pointed straw roof with its eaves at y."""
    for t in steps(1, 0.2, 4):
        v = y - h * (1 - t)
        straws = "".join(
            leaf(x + u * r * t, v - 16, DOWN - u * 0.7, rnd(24, 36), 0.2) for u in steps(-1, 1, int(r * t / 3))
        )
        d = poly([(x - r * t, v - 10), (x, y - h - 14), (x + r * t, v - 10)]) + straws
        s.sheet(d, s.along(x - r, 0, x + r, 0, "#543444", "#b07c60"), "#38202e", edge=(0, 3))


def bunting(s, x0, y0, x1, y1):
    """A string of moulted feathers."""
    cord = sag(x0, y0, x1, y1, 44, 12)
    s.line(cord, PLANK, 2)
    for i, point in enumerate(cord[1:-1]):
        s.fill(leaf(*point, DOWN + rnd(-0.2, 0.2), 34, 0.3), ("#58a494", "#d8709c", "#f4dcc0")[i % 3])


@picture((-620, -1000, 620, 50), density=64)
def tree_house(s):
    """The bird-catcher's home."""
    trunk, tips = walk(0, 30, UP, 560, wobble=0.09, n=22), []
    d = ribbon(trunk, lambda t: 130 - 50 * t + 150 * (1 - t) ** 7) + disc(*trunk[-1], 40)
    for i, a in ((13, -1.25), (15, 1.25), (21, -0.6), (21, 0.6), (22, 0)):
        d += limb(walk(*trunk[i], UP + a, 270 if a else 150, -a * 0.3, 0.18), 54, 20, 110, 1, tips, 4)
    wood(s, d + "".join(vine(x, y, rnd(100, 240)) for x, y in tips[::3]), 800)
    furrows(s, trunk, 150, 80)
    crown(s, tips, 76, 108)
    s.sheet(
        lathe(0, -300, [(104, 0), (122, -70), (112, -150)]),
        s.along(-120, 0, 120, 0, "#4c2c40", "#94605c"),
        SUN_RIM,
        edge=(2, 0),
    )
    s.line("".join(trace([(x, -300), (x * 1.1, -440)]) for x in scatter(-90, 100, 22)), DARK, 2, 0.35)
    s.fill(poly(arch(-44, -376, 54, -300)), DARK)
    window(s, 50, -376, 42)
    thatch(s, 0, -440, 156, 130)
    for a, b, w in (((-40, -200), (-140, -296), 12), ((40, -200), (140, -296), 12), ((-170, -296), (170, -298), 16)):
        timber(s, a, b, w, PLANK, "#8c5458")
    rungs = "".join(trace([(-146, y), (-112, y + 2)]) for y in range(-266, -10, 30))
    s.line(rungs + trace([(-146, -296), (-148, 10)]) + trace([(-112, -296), (-111, 10)]), "#4c2838", 4)
    bunting(s, 160, -300, 290, -520)
    moss(s, [(-110, -6, 46), (120, -4, 40)])


@picture((-360, -900, 360, 50), density=64)
def lighthouse(s):
    glow(s, 0, -668, 220, LAMPLIGHT, 0.6)
    shaft_outline = lathe(0, 0, [(104, 0), (86, -200), (62, -570), (86, -604), (86, -616)])
    s.sheet(shaft_outline, "#e8c0b4", "#ffe8c8", edge=(2, 0))
    with s.inside(shaft_outline):
        s.fill("".join(ribbon([(-130, y + 30), (130, y - 30)], 70) for y in (-170, -330, -490)), "#9c4c74")
        s.line("".join(poly(block) for _, block in blocks(-110, -620, 110, 0, 44, 24)), DARK, 1, 0.12)
        s.fill(shaft_outline, s.along(-100, 0, 90, 0, ("#38183c", 0.85), ("#38183c", 0.45), ("#38183c", 0)))
    for x, y in ((10, -260), (-4, -420)):
        window(s, x, y, 24)
    s.fill(poly(arch(0, -130, 54, -40)), PLANK)
    s.fill(box(-44, -712, 88, 96), s.around(0, -668, 70, WHITE, LAMPLIGHT, "#f4b8a2"))
    bars = "".join(box(x - 2, -712, 4, 96) for x in (-44, -18, 18, 44)) + box(-88, -650, 176, 4)
    bars += "".join(box(x - 1.5, -650, 3, 36) for x in steps(-86, 86, 10)) + box(-92, -620, 184, 9)
    wood(s, bars + lathe(0, -710, spline([(62, 0), (44, -26), (12, -52), (3, -74), (0, -110)])), 800)
    base = poly(roughen([(-270, 36), (-200, -36), (-120, -70), (110, -62), (190, -24), (260, 36)], 6, 24))
    bedded_rock(s, base, -80, 40, -270, 260)
    moss(s, [(-140, -60, 44), (120, -58, 36), (-210, -24, 28)])


@picture((-560, -760, 560, 50), density=64)
def rock_arch(s):
    outer = [(-480, 36), (-420, -200), (-400, -420), (-270, -560), (60, -600), (330, -520), (390, -300), (470, 36)]
    inner = [(240, 36), (210, -220), (120, -380), (-40, -420), (-190, -340), (-230, -160), (-270, 36)]
    bedded_rock(s, poly(roughen(outer + inner, 9, 24)), -620, 40, -490, 480)
    s.sheet("".join(vine(x, y - 20, rnd(70, 190)) for x, y in roughen(inner[2:5], 4, 50)), CREEPER)
    d, _, tips = tree(130, -574, 130, 12, 0.4, 0, 1)
    wood(s, d, 800)
    crown(s, tips, 28, 38, flowering=True)
    moss(s, [(x, height(outer, x) + 8, rnd(34, 54)) for x in (-380, -300, -230, -130, -50, 50, 220, 300)])


@picture((-460, -720, 460, 70), density=64)
def falls(s):
    outline = [(-400, 40), (-330, -220), (-250, -260), (-220, -560), (-70, -590), (-50, -548), (50, -548), (80, -620)]
    outline += [(220, -590), (250, -370), (330, -330), (400, 40)]
    bedded_rock(s, poly(roughen(outline, 8, 24)), -630, 50, -410, 410)
    cascade(s, 0, -550, 16, 130)
    moss(s, [(x, height(outline, x) + 8, rnd(38, 58)) for x in (-310, -200, -130, 110, 180, 290)])
    s.fill("".join(vine(x, height(outline, x) + 10, rnd(110, 240)) for x in (-300, -170, -100, 104, 190, 300)), CREEPER)


@picture((-460, -620, 460, 50), density=64)
def bird_village(s):
    """Nesting boxes on crooked poles."""
    bunting(s, -290, -230, -90, -340)
    bunting(s, -90, -340, 290, -260)
    for x, h, r, colour in (
        (-290, 250, 44, "#58948c"),
        (-90, 390, 58, "#b86484"),
        (110, 170, 40, "#c49c84"),
        (290, 290, 50, "#7c68a4"),
    ):
        pole = walk(x, 24, UP, h + 24, wobble=0.1)
        u, v = pole[-1]
        wood(s, ribbon(pole, 22, 12) + "".join(curl(u, v + 70, UP + k * 0.5, 90, 6, k * 8) for k in (-1, 1)), 400)
        walls = lathe(u, v, [(r * 0.8, 0), (r, -r * 1.6)])
        s.sheet(walls, s.along(u - r, 0, u + r, 0, mix(colour, DARK, 0.6), colour), SUN_RIM, edge=(2, 0))
        s.fill(disc(u, v - r * 0.75, r * 0.3) + box(u - r * 1.1, v - 3, r * 2.2, 7), PLANK)
        thatch(s, u, v - r * 1.55, r * 1.25, r * 1.2)
        s.fill(sprig([(p + 10 * sin(i), q) for i, (p, q) in enumerate(roughen(pole[:8], 1, 9))], 14), CREEPER)
        moss(s, [(x, -2, 40)])
