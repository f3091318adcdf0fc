"""Large pieces that each give a stretch of the desert a face of its own."""

from paint import *

from ._colours import LAMPLIGHT, PLANT, RUIN_LIT, RUIN_RIM, RUIN_SHADE, SAND, SUNBEAM
from ._ruins import courses, date_palm, drift, glyphs, plant_sheet, ruin_sheet


@picture((-280, -600, 280, 40), density=72)
def broken_arch(s):
    for x in (-120, 120):
        carved_column(s, x, 0, 406, 58, RUIN_LIT, RUIN_SHADE)
    ruin_sheet(
        s, voussoirs(0, -406, 92, 56, 8, pi, pi * 1.72) + voussoirs(0, -406, 92, 56, 1, pi * 1.9, tau), -160, 260
    )
    creepers = arc(0, -406, 100, pi * 1.15, pi * 1.68, 4) + [(160, -396)]
    s.fill("".join(vine(x, y, rnd(60, 150), 11) for x, y in creepers), PLANT)
    boulder(s, 196, -14, 32, SAND)
    drift(s, -130, 130, 30)


@picture((-440, -600, 440, 120), density=64)
def sleeping_king(s):
    """A colossal head, sunk to its chin."""

    def at(pts):
        return place(pts, 0, -190, 1.25, -0.14)

    hood = poly(at(mirror(spline([(150, 170), (196, 90), (160, -60), (110, -150), (0, -176)]))))
    ruin_sheet(s, hood, -380, 200)
    with s.inside(hood):
        s.line("".join(trace(at(sag(-220, y, 220, y, -26))) for y in range(-130, 190, 34)), s.dark, 15, 0.28)
    face = poly(at(mirror(spline([(0, 142), (48, 128), (92, 62), (104, -20), (98, -96)])[::-1])))
    ears = "".join(disc(*at([(u * 108, 0)])[0], 18, 36) for u in (-1, 1))
    for d in (ears, face):
        s.sheet(d, s.along(-150, -220, 150, -170, "#b05c58", RUIN_LIT, "#4c1e42"), RUIN_RIM, 0.35, (-2, -1))
    points = [(x, -190 - 14 * (1 - abs(x) / 120) if i % 2 == 0 else -140) for i, x in enumerate(steps(-120, 120, 8))]
    ruin_sheet(s, poly(at([(-108, -84), *points, (108, -84), *sag(108, -84, -108, -84, -10)])), -220, 200)
    s.line("".join(star(*at([(x, -114)])[0], 13, 4, 0.45, -0.14) for x in steps(-80, 80, 4)), RUIN_RIM, 2, 0.7)
    features = sliver(at(sag(-36, 88, 36, 88, 10)), 8) + sliver(at(sag(-17, 107, 17, 107, 4)), 6)
    features += poly(at([(5, -36), (24, 52), (0, 62), (-22, 54), (6, 50)]))
    for u in (-1, 1):
        features += sliver(at(sag(u * 22, -10, u * 86, -12, 14)), 8) + sliver(at(sag(u * 14, -40, u * 92, -38, -14)), 9)
    s.fill(features, RUIN_SHADE, 0.85)
    s.fill(sliver(at(spline([(-7, -36), (-11, 10), (-21, 50)])), 4), RUIN_RIM, 0.7)
    s.fill(ribbon(at(bolt(62, -86, 74, 70, 14, 4)), 5, 0), s.dark, 0.5)
    s.fill("".join(vine(*at([p])[0], rnd(90, 190), 12) for p in ((-140, -100), (-164, -40), (130, -120))), PLANT)
    drift(s, 170, 250, 78)
    drift(s, -170, 250, 54)
    plant_sheet(s, agave(-300, 4, 66) + agave(330, 4, 48))


@picture((-560, -640, 560, 50), density=64)
def oasis(s):
    for x, h, lean in ((-250, 440, 0.25), (290, 380, -0.3), (-330, 270, -0.25), (350, 220, 0.3)):
        date_palm(s, x, h, lean)
    foliage(s, [(x, -46, rnd(40, 64)) for x in scatter(-330, 350, 62)], 13, "#30183c", "#585058")
    s.sheet(disc(0, -8, 300, 42), "#74344c", RUIN_RIM)
    pool = disc(0, -12, 250, 29)
    s.fill(pool, s.down(-42, 16, "#ffd8a0", "#6cb0a8", "#2c6478"))
    with s.inside(pool):
        s.fill(
            "".join(sliver(walk(x, rnd(-34, 4), 0, rnd(40, 90)), 2.2) for x in scatter(-260, 220, 18)), "#fff3d0", 0.6
        )
    stems = [
        walk(x + rnd(-24, 24), 6, UP + rnd(-0.3, 0.3), rnd(70, 130), rnd(-0.3, 0.3))
        for x in (-240, 230)
        for _ in range(7)
    ]
    plant_sheet(
        s, "".join(ribbon(stem, 3, 1.5) + sliver(stem[-4:], 8) for stem in stems) + fern(-330, 8, 90) + fern(340, 8, 80)
    )


@picture((-440, -440, 440, 40), density=64)
def caravan_tent(s):
    s.line(trace([(-220, -170), (-350, 10)]) + trace([(220, -170), (350, 10)]), PLANT, 2.5)
    walls = poly([(-236, 24), (-214, -180), (214, -180), (236, 24)])
    roof = poly(sag(-250, -170, 0, -350, 34) + sag(0, -350, 250, -170, 34))
    roof += "".join(disc(x, -170, 25, 22) for x in steps(-225, 225, 9))
    for d, stripes in (
        (walls, [[(x * 0.9, -190), (x, 30)] for x in steps(-225, 225, 5)]),
        (roof, [sag(0, -360, x * 1.06, -146, 22) for x in steps(-225, 225, 5)]),
    ):
        s.sheet(d, s.along(-250, 0, 250, 0, "#c8806c", "#8c4858", "#54244a"), RUIN_RIM, 0.3, (-1.5, -1.5))
        with s.inside(d):
            s.fill("".join(ribbon(stripe, 44 if d is walls else 4, 46) for stripe in stripes), "#2c2850", 0.6)
        if d is walls:
            door = poly(sag(-80, 24, 0, -180, 36) + sag(0, -180, 80, 24, 36))
            s.fill(door, s.down(-170, 10, "#7c3444", "#e8906a", LAMPLIGHT))
            s.line(door, PLANT, 4)
    glow(s, 0, -30, 170, SUNBEAM, 0.35, 0.4)
    plant_sheet(
        s,
        box(-3, -410, 6, 70)
        + ribbon(walk(0, -398, 0.1, 84, wobble=0.35), 22, 0)
        + urn(-280, 4, 1.1)
        + urn(276, 4, 0.8),
    )


@picture((-580, -420, 600, 60), density=64)
def old_bones(s):
    """Another serpent came this way, long ago."""
    spine = spline([(-520, 24), (-380, -130), (-160, -310), (70, -290), (250, -130), (330, -70)], 6)
    near = s.down(-340, 10, "#f8dcc0", "#d09c90", "#8c5464")
    for side, paint in ((1, "#5c2848"), (-1, near)):
        ribs = [
            spline(
                [(x, y), (x + side * y * -0.17, y * 0.66), (x + side * y * -0.18, y * 0.25), (x - side * y * 0.07, 22)]
            )
            for x, y in spine[6:23:2]
        ]
        s.sheet("".join(ribbon(rib, 21, 7) for rib in ribs), paint, RUIN_SHADE, edge=(3, 1))
    for i, point in enumerate(spine):
        a = heading(spine, i)
        bone = [(-19, -15), (-6, -12), (-14, -42), (8, -13), (19, -16), (19, 16), (0, 11), (-19, 15)]
        s.sheet(
            poly(soften(place(bone, *point, 0.6 + 0.5 * sin(pi * i / 36), a), 0.25)), near, RUIN_SHADE, edge=(2.5, 3)
        )
    skull = spline(
        [(300, -20), (306, -110), (380, -142), (450, -104), (550, -76), (560, -40), (440, -36), (400, -6)], 6, True
    )
    teeth = "".join(
        poly([(x - 9, -44), (x + 9, -44), (x - 2, -44 + h)]) for x, h in ((456, 26), (482, 28), (508, 28), (540, 52))
    )
    horn = ribbon(walk(350, -120, -2.1, 130, -0.8), 32, 0)
    s.sheet(poly(skull) + teeth + horn, s.down(-190, 10, "#f8dcc0", "#d8a898", "#8c5464"), RUIN_SHADE, edge=(2.5, 3))
    s.line(roughen([(352, -132), (346, -100), (326, -78), (334, -52)], 3, 10), RUIN_SHADE, 2, 0.6)
    s.fill(leaf(372, -96, 0.2, 62, 0.6) + leaf(520, -66, 0.3, 20, 0.5), s.dark)
    for x, w, h in ((-420, 140, 44), (-60, 240, 30), (310, 150, 34)):
        drift(s, x, w, h)


@picture((-500, -740, 500, 40), density=64)
def sun_gate(s):
    """The way into the temple."""
    lintel = box(-170, -500, 340, 530)
    s.sheet(lintel + lathe(0, -500, [(170, 0), (176, -30), (196, -50), (196, -62)]), "#5c2648", RUIN_RIM)
    courses(s, lintel, -170, -500, 170)
    door = poly(arch(0, -250, 180, 30))
    s.fill(door, s.down(-340, 0, "#5c9888", "#f0d890", "#fff8d8"))
    s.fill("".join(column(x, 0, 220, 14) for x in (-56, 56)) + voussoirs(0, -220, 48, 14, 9), "#2c6864", 0.45)
    s.sheet(
        voussoirs(0, -250, 90, 30, 11) + box(-120, -248, 30, 278) + box(90, -248, 30, 278),
        RUIN_LIT,
        RUIN_RIM,
        edge=(-1, -1.5),
    )
    wings = "".join(
        leaf(u * 26, -440, UP + u * (1.4 + i * 0.16), 122 - i * 17, 0.12) for u in (-1, 1) for i in range(5)
    )
    s.fill(wings + disc(0, -440, 23) + ring(0, -440, 31, 3), LAMPLIGHT)
    for x in (-300, 300):
        d = lathe(x, 0, [(176, 30), (126, -610), (134, -616), (132, -636), (152, -668), (152, -684)])
        ruin_sheet(s, d, x - 200, x + 260)
        courses(s, d, x - 180, -610, x + 180, (80, 40))
        s.line(
            box(x - 44, -540, 88, 420) + glyphs(x, -500, -160, 22) + trace([(x - 128, -612), (x + 128, -612)]),
            RUIN_RIM,
            2.6,
            0.55,
        )
        s.line("".join(trace([(x + u, -622), (x + u * 1.1, -668)]) for u in steps(-118, 118, 12)), s.dark, 4, 0.3)
        drift(s, x * 1.12, 160, 50)
