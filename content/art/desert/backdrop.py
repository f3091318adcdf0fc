"""The desert's sky and planes. Heights are those of a view 900 px high, whose middle is each picture's origin."""

from paint import *

MIDDLE = (0, 450)


@picture((-1050, 0, 1050, 900), MIDDLE, density=64, grain=1.5, light=(-100, 400), dark=DESERT.dark)
def sky(s):
    s.fill(s.frame, s.down(0, 560, "#2e1654", "#76306a", "#cf6450", "#f8ac62"))
    stars(s, 170, 200, "#ffdcc8")
    orb(s, 138, "#fff3d0", "#ffc078", "#ff8648")
    clouds = (
        (-240, 170, 320, 56),
        (330, 150, 400, 74),
        (60, 335, 230, 30),
        (-270, 385, 200, 24),
        (580, 290, 300, 48),
        (-690, 330, 260, 36),
        (-860, 190, 280, 50),
    )
    for x, y, w, h in clouds:
        paint = s.down(y - h * 0.7, y + h * 0.5, mix("#4c2060", "#d0705c", y / 420), mix("#b4485c", "#f8a868", y / 420))
        s.sheet(cloud(x, y, w, h), paint, s.lit("#ffdc9c", "#d8645a"), 0.08, (0, 1.8))
    s.fill(s.frame, s.around(0, 470, 1150, *[(s.dark, 0.45 * k) for k in (0, 0, 0.03, 0.35, 1)], squash=0.66))


def dunes(s, y, amount, light, shade, rim):
    """Crests right across the stage, each with its slip face in shadow."""
    xs = steps(s.left, s.right, 2 * round(s.width / 460))[:-1]
    crests = [(x + rnd(-60, 60), y + amount * (0.5 if i % 2 else -1) * rnd(0.4, 1.1)) for i, x in enumerate(xs)]
    endless = spline([(x + turn * s.width, v) for turn in (-1, 0, 1) for x, v in crests], 16)
    line = [(x, height(endless, x)) for x in steps(s.left, s.right, int(s.width / 8))]
    s.sheet(below(line, s.bottom), s.down(y - amount, y + 110, light, shade), rim)
    with s.inside(below(endless, s.bottom)):
        for x, v in crests[::2]:
            spine = spline([(x, v - 8), (x + 34, v + 22), (x - 30, v + 58), (x + 70, v + 130)])
            shadow = s.around(x - 20, v + 10, 340, ("#4a1c54", 0.4), ("#4a1c54", 0), squash=0.36)
            s.fill(poly(spine + [(x + 340, v + 130), (x + 340, v - 8)]), shadow)
        ripples = [
            walk(x, height(line, x) + rnd(14, 90), 0, rnd(50, 150), wobble=0.1) for x in scatter(s.left, s.right, 20)
        ]
        s.fill("".join(sliver(ripple, 1.8) for ripple in ripples), rim, 0.3)


def step_pyramid(x, y, size):
    profile = [(size * (1 - i / 7.6) - j * size * 0.03, -size * 0.125 * (i + j)) for i in range(7) for j in (0, 1)]
    return lathe(x, y, profile) + tower(x, y - size * 0.8, size * 0.25, size * 0.12)


@picture((-1280, 290, 1280, 740), MIDDLE, density=60, tile="x")
def pyramids(s):
    d = "".join(
        step_pyramid(x, 545, size) for x, size in ((390, 200), (670, 140), (-470, 130), (1130, 90), (-980, 160))
    )
    s.sheet(d + below(ridge(s, 528, 10, 300), 620), s.down(340, 560, "#9c4860", "#d87c5c"), "#ffd08c", edge=(-1.5, -1))
    dunes(s, 560, 26, "#e58c5a", "#cf6e58", "#fcc888")
    mist(s, 565, 50, "#ffc080", 0.4)


def aqueduct(s, x, arches):
    right = x + arches * 130
    top = [
        (x - 50, 660),
        (x - 30, 500),
        (x, 420),
        (x + 40, 408),
        (right - 150, 408),
        (right - 138, 428),
        (right - 40, 424),
    ]
    d = poly(roughen(top + [(right + 10, 460), (right + 40, 660)], 2.5, 12))
    d += "".join(poly(arch(u, 490, 56, 650), True) for u in steps(x + 60, right - 70, arches - 1))
    return d


@picture((-1792, 380, 1792, 840), MIDDLE, density=64, tile="x")
def ruins(s):
    walls = aqueduct(s, -900, 4) + aqueduct(s, 1050, 3)
    d = walls + box(115, 468, 98, 13) + voussoirs(-1400, 500, 34, 16, 9)
    stumps = (
        (80, 90),
        (135, 150),
        (190, 150),
        (245, 120),
        (310, 70),
        (-1442, 150),
        (-1358, 150),
        (-1280, 80),
        (800, 100),
    )
    d += "".join(column(x, 640, h + 10 - (20 if x < -1300 else 0), 19, h < 150) for x, h in stumps)
    d += "".join(lathe(x, 640, [(15, 0), (9, -h), (0, -h - 18)]) for x, h in ((680, 190), (-1130, 150)))
    palms = (
        (-280, 150, 0.2),
        (-235, 105, 0.4),
        (390, 160, -0.2),
        (1580, 170, 0.15),
        (1630, 120, 0.4),
        (-1620, 130, -0.2),
    )
    d += "".join(palm(x, 630, h, lean) for x, h, lean in palms)
    s.sheet(d, s.down(400, 640, "#7c3458", "#b05856"), "#e8a070", edge=(-1, -1.5))
    with s.inside(walls):
        bricks = [outline for _, outline in blocks(s.left, 400, s.right, 640, 26, 13) if rnd(0, 1) < 0.4]
        s.fill("".join(poly(brick) for brick in bricks), "#5c2450", 0.16)
    dunes(s, 618, 30, "#a85050", "#7c3452", "#e89c70")


@picture((-1536, 600, 1536, 960), MIDDLE, density=64, tile="x")
def near_dunes(s):
    scrub = "".join(agave(x, 700, rnd(40, 66)) for x in scatter(s.left, s.right, 330))
    s.sheet(scrub, "#5c2648", "#b06458", edge=(-1, -1))
    dunes(s, 694, 28, "#6c2e4e", "#52244c", "#b86858")
    mist(s, 745, 60, "#d87458", 0.22)
    s.fill(box(s.left, 790, s.width, 170), s.down(790, 950, ("#34163c", 0), "#34163c"))
