"""Ruins, plants and leavings that stand just behind the path, and what hangs from them."""

from paint import *

from ._colours import LAMPLIGHT, PLANT, RUIN_LIT, RUIN_RIM, RUIN_SHADE, SAND, SUNBEAM
from ._ruins import courses, date_palm, drift, glyphs, plant_sheet, ruin_sheet


@picture((-110, -470, 110, 40), variants=4)
def column(s):
    h = (420, 330, 190, 100)[s.variant - 1]
    carved_column(s, 0, 0, h, 56, RUIN_LIT, RUIN_SHADE, broken=s.variant > 1)


@picture((-260, -110, 260, 50))
def fallen_column(s):
    for x, length, tilt in ((-130, 150, 0.06), (20, 110, -0.12), (150, 70, 0.3)):
        d = poly(
            place(
                roughen([(-length / 2, 28), (-length / 2, -28), (length / 2, -28), (length / 2, 28)], 2), x, -24, a=tilt
            )
        )
        s.sheet(d, s.down(-56, 4, RUIN_LIT, RUIN_SHADE), RUIN_RIM, edge=(-1.5, -1.5))
        s.line(
            "".join(
                trace(place([(-length / 2 + 4, v), (length / 2 - 4, v)], x, -24, a=tilt)) for v in (-19, -8, 5, 17)
            ),
            s.dark,
            2.4,
            0.25,
        )
    drift(s, -50, 110, 18)


@picture((-260, -340, 260, 40), variants=2, density=64)
def broken_wall(s):
    tall = 170 + 110 * (s.variant - 1)
    stairs = [(-200, 30), (-196, -0.5 * tall), (-140, -0.52 * tall), (-136, -tall), (40, -tall), (46, -0.8 * tall)]
    d = poly(roughen(stairs + [(120, -0.78 * tall), (126, -0.4 * tall), (196, -0.3 * tall), (204, 30)], 2.5))
    if s.variant == 2:
        d += poly(arch(-40, -170, 76, -70), True)
    ruin_sheet(s, d, -260, 260)
    courses(s, d, -210, -tall, 210)
    if s.variant == 2:
        s.sheet(voussoirs(-40, -170, 38, 20, 7), RUIN_LIT, RUIN_RIM, edge=(-1, -1))
    s.fill(vine(-120, -tall, 110, 11) + vine(20, -tall, 70, 11), PLANT)
    drift(s, 110, 140, 36)


@picture((-90, -470, 110, 40))
def obelisk(s):
    d = lathe(0, 0, [(58, 30), (58, -24), (46, -26), (46, -48), (36, -50), (25, -390), (0, -440)])
    ruin_sheet(s, d, -50, 80)
    with s.inside(d):
        s.fill(poly([(0, -440), (14, -390), (22, -50), (30, 30), (70, 30), (70, -440)]), s.dark, 0.35)
    s.line(glyphs(-6, -360, -80, 11), RUIN_RIM, 1.8, 0.65)


@picture((-360, -680, 360, 30), variants=3, density=64)
def palm(s):
    date_palm(s, 0, *((480, -0.14), (370, 0.3), (250, -0.35))[s.variant - 1])


@picture((-130, -120, 130, 20), variants=3)
def agave(s):
    size = 12 + 24 * s.variant
    s.sheet(agave(0, 4, size * 1.1), "#5a2448", "#b45a54", edge=(-1, -1))
    plant_sheet(s, agave(0, 6, size * 0.85))


@picture((-110, -290, 110, 30), variants=2)
def cactus(s):
    h = 100 + 70 * s.variant
    arms = [
        spline([(0, -h * v), (u * 34, -h * v - 4), (u * 48, -h * v - 30), (u * 48, -h * (v + 0.38))])
        for u, v in ((-1, 0.3), (1, 0.45))
    ]
    limbs = [(walk(0, 20, UP, h + 20, wobble=0.03), 34)] + [(arm, 22) for arm in arms]
    plant_sheet(s, "".join(ribbon(line, w) + disc(*line[-1], w / 2) for line, w in limbs))
    s.line("".join(trace(place(line, u * w, 0)) for line, w in limbs for u in (-0.24, 0.1)), RUIN_LIT, 1.6, 0.7)
    s.fill("".join(star(line[-1][0], line[-1][1] - w / 2, 9, 6, 0.5) for line, w in limbs[1:]), "#f4a8a0")


@picture((-80, -70, 80, 14), variants=2)
def dry_grass(s):
    plant_sheet(
        s, "".join(ribbon(walk(u * 14, 6, UP + u * 0.7, rnd(24, 54), u * 0.8), 2.6, 0) for u in steps(-1, 1, 13))
    )


@picture((-170, -150, 170, 60), variants=3)
def boulder(s):
    r = 6 + 20 * s.variant
    boulder_heap(s, r, SAND)


@picture((-90, -110, 100, 14), variants=2)
def urns(s):
    for x, k in (((-14, 1.2), (36, 0.75)), ((0, 1.4), (-46, 0.8), (44, 0.6)))[s.variant - 1]:
        d = urn(x, 2, k)
        ruin_sheet(s, d, x - 40 * k, x + 24 * k)
        s.line([(x + (i - 4) * 4.6 * k, (-32 - i % 2 * 6) * k) for i in range(9)], RUIN_RIM, 1.5, 0.6)


@picture((-70, -20, 70, 250), variants=2)
def vine(s):
    plant_sheet(s, vine(0, 0, 100 * s.variant, 12) + vine(-15, 0, 50 * s.variant, 11) + vine(16, 0, 70 * s.variant, 11))


@picture((-80, -20, 90, 260), variants=2)
def banner(s):
    length = 130 + 45 * s.variant
    hem = [(x, length + rnd(-8, 14) - i % 2 * 30) for i, x in enumerate(steps(50, -30, 8))]
    d = poly(spline([(40, 0), (38, length / 2), hem[0]]) + hem + spline([hem[-1], (-42, length / 2), (-40, 0)]))
    s.sheet(d, s.along(-40, 0, 50, 0, "#3c6c78", "#243c5c", "#34586c", "#1e2c50"), RUIN_RIM, edge=(-1.2, 0))
    s.fill(sunburst(0, 70, 14, 30, 12) + disc(0, 70, 11) + box(-40, 18, 80, 3), "#e8c0a0", 0.75)
    plant_sheet(s, box(-54, -4, 108, 8) + disc(-56, 0, 7) + disc(56, 0, 7))


@picture((-110, -24, 110, 240))
def lantern(s):
    glow(s, 0, 122, 105, SUNBEAM, 0.55)
    s.fill(chain(0, 2, 82, 0.7), PLANT)
    glass = lathe(0, 100, [(12, 0), (19, 22), (11, 44)])
    s.fill(glass, s.around(0, 122, 24, WHITE, LAMPLIGHT, "#e8906a"))
    s.line(glass + trace([(-5, 100), (-7, 122), (-4, 144)]) + trace([(5, 100), (7, 122), (4, 144)]), PLANT, 2.2)
    plant_sheet(s, lathe(0, 100, [(16, 1), (10, -10), (2, -20)]) + lathe(0, 143, [(14, 0), (5, 8), (0, 20)]))


@picture((-120, 0, 460, 700), density=24)
def sunbeam(s):
    with s.faded(s.down(0, 700, (WHITE, 0), *[WHITE] * 5)):
        shaft(s, 0, 0, 290, 700, 70, 220, SUNBEAM, 0.4)


@picture((-420, -110, 420, 110), density=20)
def dust(s):
    wisps = [walk(rnd(-360, -60), y, 0, rnd(300, 420), wobble=0.08) for y in steps(-36, 36, 5)]
    s.fill("".join(sliver(wisp, rnd(20, 40)) for wisp in wisps), "#f0a070", 0.35, blur=14)
