"""Things of wood that stand by the way."""

from paint import *

from ._usable import KEYLINE, WITH_HALO, gilded, usable

WOOD, WOOD_LIGHT, WOOD_DARK, MOONLIGHT, MOSS = "#5c3c2c", "#94663c", "#261a22", "#b8d8c4", "#27807e"


@picture((-50, -190, 50, 180))
def plank(s):
    """A barricade of three stakes, about its middle."""
    for x, top, face in ((-17, -156, WOOD), (17, -148, WOOD_DARK), (0, -166, mix(WOOD, WOOD_LIGHT, 0.4))):
        line = roughen([(x, 168), (x, top + 16)], 1, 24)
        s.sheet(
            ribbon(line, 21, 19) + poly([(x - 9.5, top + 17), (x - 3, top), (x + 9.5, top + 17)]),
            face,
            MOONLIGHT,
            edge=(-1.5, -1),
        )
        s.fill(bark(line, 20, 12), WOOD_DARK, 0.55)
    for y in (-104, -8, 112):
        timber(s, (-31, y), (31, y + rnd(-4, 4)), 17, WOOD_LIGHT, MOONLIGHT)
        s.fill(disc(-17, y, 2.4) + disc(17, y, 2.4), WOOD_DARK)
    s.sheet(vine(-20, -100, 96) + vine(22, -4, 70), MOSS)


@picture((-110, -130, 110, 130), variants=WITH_HALO)
def brace(s):
    """The cracked strut that holds the barricade, about its middle."""
    with usable(s):
        timber(s, (-70, 100), (-58, 56), 15, WOOD, MOONLIGHT)
        timber(s, (-72, 92), (76, -92), 21, WOOD_LIGHT, GOLD_HI)
        s.fill(poly([(-13, 0), (-2, -2), (-3, 5), (9, 4), (1, 11), (-6, 10), (-6, 3)]), WOOD_DARK)
        for t in (-0.72, -0.25, 0.3, 0.8):
            gilded(s, ribbon([(2 + 74 * u, -92 * u) for u in (t - 0.04, t + 0.04)], 26), -92 * t - 16, -92 * t + 16)


@picture((-36, -14, 36, 14))
def splinter(s):
    s.sheet(poly([(-30, -2), (-18, -7), (20, -7), (31, -5), (22, 0), (28, 6), (-20, 7), (-15, 2)]), WOOD_LIGHT, GOLD_HI)
    s.line([(-14, 0), (16, -1)], WOOD_DARK, 1.2, 0.6)


@picture((-130, -110, 130, 40), variants=WITH_HALO)
def log(s):
    with usable(s):
        line = roughen([(-88, -28), (84, -30)], 1.2, 12)
        trunk = ribbon(line, 62, 56) + disc(84, -30, 14, 28) + ribbon(walk(24, -48, UP + 0.5, 34), 20, 14)
        s.sheet(trunk, s.down(-60, 2, WOOD_LIGHT, WOOD, WOOD_DARK), MOONLIGHT)
        s.fill(bark(line, 58, 24), WOOD_DARK, 0.6)
        s.sheet(disc(-88, -28, 19, 31), "#d8b078", WOOD_DARK, edge=(2, 0))
        s.line("".join(disc(-88, -28, 19 * k, 31 * k) for k in (0.2, 0.5, 0.78)), WOOD, 1.4, 0.7)
        s.fill(grass([(-60, -58), (6, -58)], 15, 3), MOSS)
        gilded(s, "".join(poly(arc(x, y, r, pi, tau, 10, 0.6)) for x, y, r in ((44, -24, 14), (60, -12, 10))), -36, -8)


def arrow_board(s, y, way, tilt):
    """A pointing board of a signpost, with a line of carving."""
    outline = place([(-44, -17), (46, -17), (68, 0), (46, 17), (-44, 17), (-37, 0)], 0, y, a=tilt, flip=way)
    gilded(s, poly(outline), y - 22, y + 22)
    s.fill(poly(place([(-34, -13), (44, -13), (61, 0), (44, 13), (-34, 13), (-29, 0)], 0, y, a=tilt, flip=way)), WOOD)
    for start, end in ((-22, 2), (10, 42)):
        carving = [(x, 4 * sin(x * 0.8) * rnd(0.3, 1)) for x in steps(start, end, 22)]
        s.line(place(carving, 0, y, a=tilt, flip=way), GOLD_HI, 1.8)


@picture((-100, -210, 100, 40), variants=WITH_HALO)
def signpost(s):
    with usable(s):
        timber(s, (0, 12), (3, -160), 16, WOOD, "#d8b890")
        s.sheet(poly([(-13, -158), (3, -176), (19, -158)]), WOOD_DARK, GOLD)
        arrow_board(s, -124, 1, -0.07)
        s.sheet(rock(-14, 0, 17) + rock(16, 3, 12), WOOD_DARK, "#8c8478")


@picture((-120, -330, 120, 40), variants=WITH_HALO)
def waypoint(s):
    """A desert milestone under a sun, which points three ways at once."""
    tone = DESERT.tone
    with usable(s):
        stone = lathe(0, 0, [(46, 10), (44, -14), (32, -18), (30, -34), (22, -38), (15, -232), (22, -236), (8, -250)])
        s.sheet(
            stone,
            s.along(-30, 0, 30, 0, tone.lip, mix(tone.lip, tone.face, 0.6), tone.face),
            tone.edge,
            edge=(-1.5, -1),
        )
        s.fill("".join(star(0, y, 7, 2, 0.7) for y in (-54, -74)) + box(-32, -19, 64, 2), tone.deep, 0.6)
        gilded(s, sunburst(0, -268, 15, 34, 12) + disc(0, -268, 17), -300, -236)
        s.line(disc(0, -268, 10), GOLD_LO, 2)
        for y, way, tilt in ((-202, 1, -0.12), (-160, -1, -0.05), (-116, 1, 0.2)):
            arrow_board(s, y, way, tilt)


def wheel(s, x, y, r, squash=1):
    spokes = "".join(trace([(x, y), (x + cos(a) * r, y + sin(a) * r * squash)]) for a in steps(0.2, tau + 0.2, 10))
    for colour, width in ((KEYLINE, 6), (WOOD_LIGHT, 3.5)):
        s.line(spokes, colour, width)
    for colour, width in ((KEYLINE, 11), (GOLD_LO, 8), (GOLD, 2.5)):
        s.line(disc(x, y, r, r * squash), colour, width)
    gilded(s, disc(x, y, 9, 9 * squash), y - 9, y + 9)


@picture((-230, -310, 290, 40), variants=WITH_HALO)
def carriage(s):
    """The prince's coach, down on its nose with a wheel off."""
    lacquer, shade = "#4468b8", "#1a2458"
    with usable(s):
        timber(s, (96, -34), (236, -2), 9, WOOD, MOONLIGHT)
        with s.group('transform="rotate(11 -92 -58)"'):
            s.sheet(
                curl(-90, -76, pi + 0.9, 130, 8, 9) + curl(70, -76, -0.8, 120, 8, -9) + box(-120, -78, 220, 10),
                WOOD_DARK,
                GOLD_LO,
            )
            s.sheet(poly(soften([(-160, -142), (-104, -142), (-104, -96), (-160, -96)], 0.08)), WOOD, MOONLIGHT)
            s.fill(box(-148, -142, 5, 46) + box(-122, -142, 5, 46), GOLD_LO)
            cabin = lathe(-6, 0, spline([(0, -64), (58, -72), (96, -120), (98, -176), (90, -222)]))
            s.line(cabin, GOLD_LO, 6)
            s.fill(cabin, s.along(-90, -220, 60, -60, lacquer, mix(lacquer, shade, 0.5), shade))
            for x, width in ((-68, 34), (-6, 54), (56, 34)):
                window = poly(arch(x, -186, width, -146))
                s.fill(window, "#0c1030")
                with s.inside(window):
                    for side in (-1, 1):
                        s.fill(disc(x + side * width * 0.62, -196, width * 0.52, 44), "#b0587c")
                s.line(window, GOLD, 2.6)
            s.line(poly(soften([(-41, -219), (29, -219), (29, -80), (-41, -80)], 0.06)), GOLD_LO, 2)
            s.fill("".join(curl(-6 + u * 42, -96, UP + u * 0.6, 62, 3, -u * 10) for u in (-1, 1)), GOLD)
            gilded(s, star(-6, -112, 17, 8, 0.5), -130, -95)
            s.sheet(lathe(-6, 0, [(106, -218), (110, -228), (84, -234), (52, -248), (12, -254)]), shade, MOONLIGHT)
            crown = lathe(-6, -252, [(13, 0), (19, -20), (8, -11), (0, -26)])
            gilded(s, crown + box(-114, -224, 216, 5) + disc(-112, -234, 6) + disc(100, -234, 6), -280, -214)
        wheel(s, -92, -54, 54)
        wheel(s, 150, -16, 50, 0.32)
        s.fill(grass([(-160, 4), (210, 4)], 24, 5), "#1c5c66")
