"""Large pieces that each give a stretch of the temple a face of its own."""

from paint import *

from ._colours import COLUMN_LIT, COLUMN_SHADE, CREAM, DAYLIGHT, INLAY, OCHRE, TURQUOISE
from ._ornament import arch_ring, leaf_sheet, mottle, plinth, sandstone_sheet, star_band, sun_disc


@picture((-400, -800, 400, 50), density=64, dark=TEMPLE.dark)
def sanctuary(s):
    """The great sun in its apse, for the statue to stand before."""
    apse = poly(arch(0, -390, 690, 40))
    s.fill(apse, s.down(-740, 0, "#2c6c6c", "#4c9088"))
    mottle(s, apse, (-350, -740, 350, 40))
    s.fill(poly(arch(0, -390, 530, 40)), s.around(0, -400, 460, "#f4dca0", "#bca468", "#4c8c7c"))
    columns = "".join(column(x, 10, 280, 22) for x in steps(-240, 240, 4))
    s.fill(columns + "".join(voussoirs(x, -270, 50, 18, 7) for x in steps(-180, 180, 3)), "#7ca890", 0.7)
    sun_disc(s, 0, -400, 120)
    arch_ring(s, 0, -390, 260, 36, 10, "#7ca58e", "#d4cc98")
    arch_ring(s, 0, -390, 340, 36, 10, "#5d7d67", "#b8a46c")
    creepers = [polar(0, -390, a, 350) for a in (3.6, 3.8, 4.05, 5.4, 5.65, 5.85)]
    leaf_sheet(s, "".join(vine(x, y, rnd(70, 230), 14) + clump(x, y, 32, 12) for x, y in creepers))


@picture((-360, -520, 360, 50), density=72)
def fountain(s):
    glow(s, 0, -220, 260, TURQUOISE, 0.3)
    stem = [
        (50, -50),
        (24, -90),
        (34, -130),
        (18, -170),
        (26, -240),
        (12, -280),
        (18, -330),
        (8, -380),
        (14, -396),
        (0, -410),
    ]
    sandstone_sheet(s, lathe(0, 0, stem), -40, 40)
    for y, r, fall in ((-200, 160, 150), (-330, 84, 132)):
        sandstone_sheet(s, lathe(0, y, [(r, 0), (r, 8), *spline([(r - 8, 10), (r * 0.7, 34), (18, 52)])]), -r, r)
        s.fill("".join(star(u * r, y + 20, 8, 2, 0.7) for u in steps(-0.66, 0.66, int(r / 18))), INLAY)
        jets = [
            [(u * r * (1 + 0.26 * t**0.5), y + fall * t) for t in steps(0, 1, 12)]
            for u in (-1, -0.95, -0.5, 0.5, 0.95, 1)
        ]
        s.fill("".join(ribbon(jet, 3, 9) for jet in jets), s.down(y, y + fall, "#e4fff8", (TURQUOISE, 0.5)), 0.8)
        s.line([(-r + 3, y), (r - 3, y)], "#8fe8dc", 3)
    s.fill(sunburst(0, -440, 22, 48, 16) + disc(0, -440, 18), CREAM)
    s.fill(
        "".join(
            disc(u * 200 + rnd(-36, 36), -62 - rnd(0, 12), rnd(4, 11)) for u in (-1, -0.5, 0.5, 1) for _ in range(9)
        ),
        "#c4f8ec",
    )
    plinth(s, 260, 62)
    leaf_sheet(s, fern(-270, 8, 70) + fern(276, 8, 60))
    motes(s, 16, -220, -330, 220, -80, "#b4fff0", 1.8)


@picture((-340, -700, 340, 40), density=72)
def orrery(s):
    glow(s, 0, -400, 280, DAYLIGHT, 0.45)
    brass = s.along(-240, -600, 240, -200, "#c8a868", "#7c5c34", "#3c2818")
    s.sheet(gear(-92, -104, 56) + gear(84, -92, 42, 5), "#3c2c1c", "#8a6c40", edge=(-1, -1))
    orbits = ((230, 0.3, -0.35), (190, 0.42, 0.8), (140, 0.5, -1.2))
    hoops = "".join(ribbon(place(arc(0, 0, r, n=60, squash=k), 0, -400, a=a), 7) for r, k, a in orbits)
    s.sheet(ring(0, -400, 252, 22) + hoops, brass, "#e4cc94", edge=(-1, -1))
    s.fill("".join(star(*polar(0, -400, a, 241), 7, 4, 0.45, a) for a in steps(0, tau, 36)), TURQUOISE, 0.8)
    s.fill(sunburst(0, -400, 42, 84, 20) + disc(0, -400, 44), s.around(0, -400, 84, WHITE, CREAM, "#e4c480"))
    for (r, k, a), phase, size, colour in zip(orbits, (0.5, 3.4, 0.3), (24, 18, 14), (TURQUOISE, "#e4d4a4", "#7fb0d8")):
        x, y = place([(r * cos(phase), r * k * sin(phase))], 0, -400, a=a)[0]
        s.fill(disc(x, y, size), s.around(x - size / 3, y - size / 3, size * 1.5, CREAM, colour, "#173e42"))
    cradle = "".join(curl(u * 16, -70, UP + u * 0.75, 190, 12, u * 8) for u in (-1, 1))
    sandstone_sheet(s, lathe(0, -60, [(70, 0), (26, -22), (16, -56), (30, -72), (20, -96)]) + cradle, -120, 160)
    plinth(s, 150, 64)


@picture((-330, -640, 330, 40), density=72, dark=TEMPLE.dark)
def falcon(s):
    """A sandstone guardian that wears the sun."""

    def carve(d, dim):
        paint = s.along(-200, -460, 240, -200, mix("#b08c50", "#2c1c12", dim), mix("#54381e", "#170d09", dim))
        s.sheet(d, paint, mix("#f0dca8", COLUMN_LIT, dim), edge=(-1.5, -1.5))

    glow(s, 0, -500, 135, DAYLIGHT, 0.5)
    s.fill(sunburst(0, -500, 58, 104, 24) + disc(0, -500, 60), s.around(0, -500, 104, CREAM, "#f4dca0", "#c8a868"))
    for side in (-1, 1):
        arm = spline([(side * 50, -330), (side * 130, -380), (side * 190, -460)], 5)
        for length, dim in ((190, 0.7), (125, 0.4), (66, 0.15)):
            for i, point in enumerate(arm):
                carve(leaf(*point, DOWN - side * (0.1 + i * 0.2), length * (1 - i * 0.028), 0.13 + 9 / length), dim)
    carve("".join(leaf(0, -190, DOWN + a, 120, 0.16) for a in steps(-0.5, 0.5, 4)), 0.7)
    toes = "".join(leaf(u * 26, -102, DOWN + a, 26, 0.3) for u in (-1, 1) for a in (-0.9, 0, 0.9))
    carve(toes + "".join(ribbon([(u * 28, -180), (u * 26, -96)], 34, 12) for u in (-1, 1)), 0.3)
    carve(lathe(0, 0, spline([(0, -140), (46, -180), (72, -290), (54, -370), (42, -420), (30, -456), (0, -468)])), 0)
    carve(poly(spline([(22, -446), (56, -440), (72, -408), (54, -416), (26, -410)], 5, True)), 0.35)
    s.fill(disc(14, -436, 8) + leaf(12, -430, DOWN + 0.2, 40, 0.2), COLUMN_SHADE)
    s.fill(disc(15, -437, 3.5), TURQUOISE)
    plumes = [
        (x + row % 2 * 11 - 5, -310 + row * 24) for row in range(5) for x in steps(-33 + row * 3, 33 - row * 3, 3)
    ]
    s.fill("".join(sliver(arc(x, y, 9, 0, pi, 8), 3) for x, y in plumes), COLUMN_SHADE, 0.6)
    s.fill(ribbon(sag(-52, -372, 52, -372, 24), 13), INLAY)
    s.fill("".join(disc(x, y, 3.4) for x, y in sag(-46, -368, 46, -368, 20, 7)), CREAM)
    plinth(s, 110, 80)


@picture((-500, -820, 500, 50), density=64)
def sacred_tree(s):
    d, trunk, tips = tree(0, -50, 560, 74, 0.12, 0)
    for side in (-1, 1):
        d += limb(walk(*trunk[13], UP + side * 1.2, 220, -side * 0.3, 0.2), 40, 14, 100, 1, tips, 4)
    s.sheet(d, s.down(-600, 0, "#2c2014", "#4a3520"), "#c8a868", edge=(-2, -1))
    s.fill(bark(trunk, 74, 40), COLUMN_LIT, 0.45)
    leaf_sheet(s, "".join(vine(x, y, rnd(90, 200)) for x, y in tips[::2]))
    foliage(s, [(x, y, rnd(58, 84)) for x, y in tips], 15, "#143830", "#6c9c5c")
    s.fill(
        "".join(star(x + rnd(-56, 56), y + rnd(-34, 30), rnd(5, 8), 5, 0.55) for x, y in tips for _ in range(5)), CREAM
    )
    plinth(s, 190, 60)
    leaf_sheet(s, "".join(clump(x, -62, 26, 12) + vine(x, -60, rnd(30, 56)) for x in (-170, -130, 110, 176)))


@picture((-380, -640, 380, 40), density=72, dark=TEMPLE.dark)
def great_bell(s):
    for x in (-240, 240):
        carved_column(s, x, 0, 500, 60, COLUMN_LIT, COLUMN_SHADE, band=INLAY)
    s.fill(chain(0, -490, -428, 1.5) + box(-5, -220, 10, 60) + disc(0, -152, 20), COLUMN_SHADE)
    profile = spline([(0, -430), (52, -420), (80, -370), (90, -270), (116, -206), (140, -184)]) + [
        (140, -168),
        (0, -162),
    ]
    bell = lathe(0, 0, profile)
    s.sheet(
        bell,
        s.along(-140, 0, 140, 0, "#54381e", "#b89458", "#6c4c28", "#3c2818", "#20140c"),
        "#f0dca8",
        edge=(-1.5, -1),
    )
    with s.inside(bell):
        s.fill(star_band(-160, 160, -196, 32, 9) + star_band(-96, 96, -372, 24, 6), INLAY, 0.8)
        s.fill(sunburst(0, -286, 22, 48, 16) + disc(0, -286, 18), "#e4d4a4", 0.8)
    lintel = lathe(0, -500, [(310, 0), (310, -44), (340, -64), (340, -76), (120, -76), (0, -124)])
    s.sheet(lintel, s.down(-620, -500, "#6c5030", "#34241a"), OCHRE, edge=(-1, -1.5))
    s.fill(star_band(-288, 288, -526, 48, 12), INLAY, 0.7)
    leaf_sheet(s, "".join(vine(x, -570, rnd(110, 260)) + clump(x, -574, 34, 12) for x in (-300, -250, -160, 200, 296)))
