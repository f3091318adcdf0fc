"""Sky, sea and islands at dawn. Heights are those of a view 900 px high, whose middle is each plane's origin."""

from paint import *

from ._dawn import DARK, FOAM, SUNLIGHT, cascade, surf

MIDDLE = (0, 450)
HORIZON = 540


def open_sea(s):
    """Water from the horizon down, with the sun's path on it."""
    x, _ = s.light
    s.fill(box(s.left, HORIZON, s.width, 360), s.down(HORIZON, 900, "#f8c4ac", "#d494a4", "#a4749c", "#705488"))
    glow(s, x, HORIZON + 40, 330, "#ffc490", 0.6, 1.1)
    for colour, opacity, spread, n in (("#6c5088", 0.22, 1100, 380), ("#ffd4c0", 0.3, 1100, 340), (FOAM, 0.8, 0, 150)):
        d = ""
        for _ in range(n):
            t = rnd(0, 1) ** 1.8
            length = rnd(20, 60) * (1 + 2.4 * t)
            u = rnd(-spread, spread) if spread else x + rng.gauss(0, 30 + 70 * t)
            d += sliver(walk(u - length / 2, HORIZON + 4 + 360 * t, 0, length, wobble=0.07, n=8), 1.2 + 4 * t)
        s.fill(d, colour, opacity)


@picture((-1050, 0, 1050, 900), MIDDLE, density=64, grain=1.5, light=(130, 372), dark=DARK)
def sky(s):
    s.fill(s.frame, s.down(0, 580, "#644579", "#b8718c", "#f3a68e", "#ffd9ae"))
    stars(s, 72, 130, "#ffe6dc")
    orb(s, 72, "#fffbea", "#ffe8c4", "#ffa982")
    clouds = ((370, 140, 340, 70), (0, 290, 200, 36), (330, 325, 200, 32), (-510, 250, 300, 60), (780, 250, 240, 50))
    for x, y, w, h in clouds:
        paint = s.down(y - h * 0.8, y + h * 0.5, mix("#b4709a", "#f0a49c", y / 330), "#ffc4a6")
        s.sheet(cloud(x, y, w, h), paint, "#ffe2c4", 0.06, (0, 1.5))
    flock = [(rnd(180, 400), rnd(190, 270), rnd(7, 13)) for _ in range(9)]
    s.fill("".join(leaf(x, y, a, k, 0.2) for x, y, k in flock for a in (-0.5, pi + 0.7)), "#8a5074")
    peaks = [(x, HORIZON, rnd(20, 50) + abs(x - 130) * 0.1, rnd(220, 320)) for x in scatter(s.left, s.right, 110)]
    crags(s, peaks, s.down(390, 560, "#cc8896", "#f4b8a2"), "#ffe6c4", 0.4)
    open_sea(s)
    mist(s, HORIZON, 34, "#ffe2c0", 0.7)
    s.fill(s.frame, s.around(0, 450, 1150, *[(s.dark, 0.4 * k) for k in (0, 0, 0.05, 0.4, 1)], squash=0.66))


def stack_greenery(x, y, w, size):
    d = tree(x + rnd(-0.25, 0.25) * w, y, w * rnd(0.6, 0.95), w * 0.05, rnd(-0.4, 0.4), size, 1, 0.2)[0]
    for u in steps(-0.4, 0.4, 3):
        d += clump(x + u * w, y + 3, w * 0.17, size) + vine(x + u * w * 1.2, y, rnd(0.3, 0.8) * w, size)
    return d


def stacks(s, spots, foot, size, shade, haze):
    """Wooded pillars of rock (x, top, width) that stand in the sea, with cloud about their feet."""
    for x, y, w in spots:
        rocks = cliff(x, y, w, foot)
        with s.inside(box(x - 2 * w, s.top, 4 * w, foot - s.top)):
            paint = s.down(foot - 420, foot, shade, mix(shade, haze, 0.35), haze)
            s.sheet(rocks + stack_greenery(x, y, w, size), paint, mix(SUNLIGHT, shade, 0.3), edge=(1.5, -1.5))
            with s.inside(rocks):
                s.fill(cliff(x + w * 0.66, y + 14, w, foot), s.down(y, foot, (SUNLIGHT, 0.3), (SUNLIGHT, 0)))
                beds = [
                    walk(x + rnd(-0.7, 0.3) * w, v, 0, w * rnd(0.3, 0.7), wobble=0.06)
                    for v in scatter(y + 26, foot, 11)
                ]
                s.fill("".join(sliver(bed, rnd(1.5, 3.5)) for bed in beds), SUNLIGHT, 0.2)
        s.fill(
            disc(x, foot, w * 0.75, w * 0.5),
            s.down(foot - 1, foot + w * 0.5, (haze, 0), *[(shade, k) for k in (0.2, 0.1, 0)]),
        )
        surf(s, x, foot, w * 1.2)
        puff = cloud(x + rnd(-0.4, 0.4) * w, foot - w * 0.14, w * 2.1, w * 0.5)
        s.sheet(puff, s.down(foot - w * 0.6, foot + w * 0.15, "#ffdcb8", "#e9a9a4"), "#fff0d8", edge=(0, -1.5))


@picture((-1280, 290, 1280, 660), MIDDLE, density=60, tile="x", grain=1.5)
def far_stacks(s):
    spots = [(-1130, 440, 70), (-780, 410, 90), (-660, 490, 44), (-215, 440, 72), (-70, 480, 48), (330, 460, 56)]
    stacks(s, spots + [(600, 400, 84), (960, 470, 60)], 596, 5, "#bc7a8e", "#e4a69c")


@picture((-1664, 130, 1664, 830), MIDDLE, density=60, tile="x", grain=1.5)
def near_stacks(s):
    rope_bridge(s, 475, 392, 700, 338, "#85507a", "#d99a98", 0.4)
    rope_bridge(s, -1340, 350, -1130, 452, "#85507a", "#d99a98", 0.4)
    spots = [(-1390, 346, 140), (-1095, 450, 100), (-500, 415, 150), (425, 392, 124), (755, 335, 150), (1280, 480, 110)]
    stacks(s, spots, 716, 7, "#80497a", "#c4848e")
    cascade(s, 436, 398, 706, 28)


@picture((-1920, 380, 1920, 1180), MIDDLE, density=56, tile="x")
def canopy(s):
    """Two wooded headlands, with open water between them."""
    rows = (
        (850, 170, 64, 8, "#b47c90", "#dca898"),
        (950, 220, 100, 10, "#90627e", "#bc9684"),
        (1070, 270, 125, 13, "#664668", "#988468"),
    )
    for middle, reach in ((-560, 820), (1230, 520)):
        for y, h, gap, size, shade, light in rows:
            shore = [(middle + u * reach, y - 90 * (1 - u**4) + rnd(-5, 5)) for u in steps(-1, 1, 40)]
            heights = [
                (x, h * rnd(0.8, 1.2) * (1.25 - 0.7 * ((x - middle) / reach) ** 2))
                for x in scatter(middle - reach * 0.9, middle + reach * 0.9, gap)
            ]
            woods = [tree(x, height(shore, x) + 30, k, k * 0.06, rnd(-0.2, 0.2), 0, 1) for x, k in heights]
            s.fill(
                poly(shore + [(middle + reach * 0.8, y + 40), (middle - reach * 0.8, y + 40)])
                + "".join(t[0] for t in woods),
                mix(shade, DARK, 0.1),
            )
            spots = [(*tip, h * rnd(0.17, 0.24)) for _, _, tips in woods for tip in tips]
            foliage(s, spots + [(x, y + 4, h * 0.2) for x, y in shore[1:-1:2]], size, shade, light)
            for u in steps(-0.9, 0.9, 8) if h > 250 else (-0.95, 0.95):
                surf(s, middle + u * reach, y + (36 if abs(u) < 0.85 else 12), 170, 0.5)


SWELLS = {"back": ("#c48ca8", "#74588c"), "front": ("#7c5c98", "#38285c")}


@picture((-1216, -56, 1216, 200), density=56, tile="x", variants=list(SWELLS))
def sea(s):
    """Near water, its origin on the surface. Whatever leaps from it goes between the two."""
    light, deep = SWELLS[s.variant]
    for row, t in ((0, 0), (46, 0.35), (100, 0.7)):
        swell, phase = noise(420, 2, s.width), rnd(0, pi)
        crest = [
            (x, row + 12 * swell(x) - 16 + 24 * abs(sin(x / s.width * pi * 17 + phase + swell(x))))
            for x in steps(s.left, s.right, 400)
        ]
        paint = s.down(row - 20, row + 90, mix(light, deep, t), mix(light, deep, min(1, t + 0.6)))
        s.sheet(below(crest, s.bottom), paint, mix(FOAM, light, t), edge=(0, -3))
        flecks = [
            [(u, height(crest, u) + v) for u in steps(x, x + rnd(30, 80), 8)]
            for x in scatter(s.left, s.right - 80, 46)
            for v in [rnd(7, 30)]
        ]
        s.fill("".join(sliver(fleck, 3) for fleck in flecks), "#ffd4c0", 0.45 - 0.4 * t)
