"""The harmless animals, as jointed figures that face right and are lit from the upper right, like the cast."""

from paint import *

FAWN = ("#d99858", "#a8643c", "#ffe0b0")
FAWN_FAR = ("#a8643c", "#844a34", "#c88858")
RUSSET = ("#e87c38", "#b04c28", "#ffcc90")
SEA_BLUE = ("#68a4dc", "#4470b4", "#e0f4ff")
CREAM, PINK, INK = "#fff0d8", "#f4a8a0", "#2c1420"


def rounded(*points):
    return poly(spline(list(points), 8, closed=True))


def paper(s, d, colours, shade=7, markings=""):
    """A piece with a lit rim, one shade, and cream markings."""
    base, dark, rim = colours
    s.fill(d, rim)
    with s.inside(d), s.group('transform="translate(-1.4 1.4)"'):
        s.fill(d, dark)
        with s.inside(d):
            s.add(f'<path d="{d}" fill="{base}" transform="translate({shade * 0.7} {-shade})"/>')
    with s.inside(d):
        s.fill(markings, CREAM)


def eye(s, x, y, r):
    with s.piece("eye", (x, y)):
        s.fill(disc(x, y, r, r * 1.15), INK)
        s.fill(disc(x + r * 0.3, y - r * 0.4, r * 0.38), WHITE)


def doe_leg(s, name, joints, width, colours):
    with s.piece(name, joints[0]):
        line = spline(joints)
        paper(s, ribbon(line, lambda t: 8 + width * (1 - t) ** 3.2), colours, 3)
        x = joints[-1][0]
        s.fill(poly([(x - 4.5, -11), (x + 4.5, -11), (x + 9, 1), (x - 5, 1)]), "#482838")


def doe_ear(s, name, x, y, angle, colours):
    with s.piece(name, (x, y)):
        paper(s, leaf(x, y, angle, 50, 0.5), colours, 2)
        s.fill(leaf(*polar(x, y, angle, 9), angle, 33, 0.36), PINK)


@picture((-140, -320, 170, 12), unit=100, density=120)
def doe(s):
    """The origin is between her hooves."""
    doe_leg(s, "hind-far", [(-48, -140), (-46, -100), (-58, -62), (-46, -8)], 30, FAWN_FAR)
    doe_leg(s, "fore-far", [(48, -135), (54, -90), (58, -58), (58, -8)], 18, FAWN_FAR)
    doe_leg(s, "hind", [(-62, -146), (-62, -102), (-82, -62), (-76, -8)], 40, FAWN)
    doe_leg(s, "fore", [(36, -138), (36, -92), (37, -58), (33, -8)], 24, FAWN)
    with s.piece("body", (-60, -140)):
        with s.piece("tail", (-84, -162)):
            paper(s, leaf(-80, -160, pi + 0.55, 42, 0.55), FAWN, 2, leaf(-84, -152, pi + 0.55, 44, 0.4))
        with s.piece("neck", (42, -146)):
            neck = rounded((18, -152), (44, -190), (60, -236), (90, -230), (82, -184), (66, -132), (36, -122))
            paper(s, neck, FAWN, 6, rounded((88, -226), (74, -200), (68, -150), (92, -160)))
            with s.piece("head", (76, -230)):
                doe_ear(s, "ear-far", 80, -252, UP - 0.15, FAWN_FAR)
                head = rounded(
                    (56, -238), (70, -260), (98, -260), (118, -242), (140, -229), (136, -214), (104, -209), (72, -213)
                )
                paper(
                    s,
                    head,
                    FAWN,
                    4,
                    rounded((92, -212), (116, -224), (142, -224), (134, -204)) + disc(97, -240, 11, 12),
                )
                s.fill(disc(138, -227, 6, 5), INK)
                s.line(sag(116, -218, 133, -217, 2, 6), "#a8643c", 1.4)
                s.fill(disc(88, -224, 7, 4), PINK, 0.7)
                eye(s, 98, -240, 7)
                doe_ear(s, "ear", 70, -250, UP - 0.95, FAWN)
        body = rounded(
            (-90, -148),
            (-68, -178),
            (-16, -172),
            (34, -178),
            (64, -150),
            (50, -112),
            (0, -104),
            (-44, -112),
            (-78, -114),
        )
        spots = "".join(
            disc(x, y, 4.5, 3.2)
            for x, y in (
                (-66, -160),
                (-48, -165),
                (-28, -160),
                (-8, -162),
                (12, -164),
                (-56, -146),
                (-36, -147),
                (-14, -148),
            )
        )
        paper(s, body, FAWN, 11, spots + disc(-4, -100, 40, 12))


@picture((-80, -120, 60, 10), unit=100, density=130)
def squirrel(s):
    """Sitting up, with the origin between its feet."""
    with s.piece("body", (-4, -16)):
        with s.piece("tail", (-14, -12)):
            paper(s, rounded((-8, -8), (-36, -12), (-52, -40), (-48, -68), (-24, -70), (-22, -40)), RUSSET, 6)
            with s.piece("tail-tip", (-36, -60)):
                tip = rounded((-48, -52), (-52, -72), (-70, -70), (-70, -92), (-46, -104), (-24, -88), (-23, -58))
                paper(s, tip, RUSSET, 4, disc(-72, -76, 12, 14))
        paper(
            s,
            rounded((-20, -12), (-16, -40), (0, -58), (16, -50), (20, -24), (8, -3)),
            RUSSET,
            5,
            disc(19, -30, 11, 24),
        )
        with s.piece("leg", (-6, -18)):
            paper(s, disc(-5, -15, 14, 13) + disc(6, -3, 14, 4), RUSSET, 3)
        with s.piece("head", (8, -54)):
            paper(s, leaf(12, -74, UP + 0.1, 24, 0.4), (RUSSET[1], RUSSET[1], RUSSET[0]), 1)
            head = rounded((-6, -64), (2, -80), (20, -80), (36, -64), (28, -53), (6, -50))
            paper(s, head + leaf(3, -72, UP - 0.3, 28, 0.42), RUSSET, 3, disc(24, -53, 14, 7))
            s.fill(leaf(2, -77, UP - 0.3, 15, 0.3), PINK)
            s.fill(disc(35, -65, 2.8), INK)
            eye(s, 19, -68, 4.4)
        with s.piece("arm", (7, -42)):
            s.sheet(disc(29, -39, 6, 7), "#c89048", "#6c4028", edge=(0, -3.5))
            paper(s, ribbon(spline([(5, -43), (14, -35), (26, -37)]), 9, 6), RUSSET, 2)


@picture((-200, -100, 180, 90), unit=100, density=110)
def dolphin(s):
    """About its middle."""
    with s.piece("body", (0, 0)):
        with s.piece("tail", (-40, 0)):
            with s.piece("flukes", (-134, 18)):
                flukes = rounded((-126, 12), (-150, 0), (-184, -4), (-162, 26), (-166, 62), (-140, 42), (-126, 24))
                paper(s, flukes, SEA_BLUE, 5)
            paper(
                s, rounded((-20, -38), (-76, -24), (-122, 2), (-140, 22), (-112, 24), (-68, 26), (-16, 34)), SEA_BLUE, 8
            )
        paper(s, rounded((26, -38), (2, -68), (-36, -84), (-24, -58), (-30, -30)), SEA_BLUE, 5)
        body = rounded(
            (-62, -4),
            (-44, -35),
            (20, -46),
            (80, -36),
            (116, -12),
            (124, 6),
            (154, 16),
            (150, 29),
            (104, 32),
            (40, 38),
            (-40, 30),
        )
        paper(s, body, SEA_BLUE, 6, rounded((-40, 34), (20, 16), (80, 14), (120, 22), (156, 24), (130, 50), (20, 52)))
        s.line(spline([(151, 23), (122, 21), (102, 16), (96, 10)]), "#2c4484", 2.2)
        s.fill(disc(84, 10, 8, 4.5), PINK, 0.7)
        eye(s, 90, -5, 6)
        with s.piece("flipper", (48, 20)):
            paper(s, rounded((58, 18), (44, 48), (12, 68), (22, 42), (32, 18)), SEA_BLUE, 4)
