"""The forest's sky and planes. Heights are those of a view 900 px high, whose middle is each picture's origin."""

from paint import *

from ._colours import MOONLIGHT

MIDDLE = (0, 450)


@picture((-1050, 0, 1050, 900), MIDDLE, density=64, grain=1.5, light=(-60, 235))
def sky(s):
    x, y = s.light
    s.fill(s.frame, s.down(0, 640, "#141850", "#274682", "#4f97b0", "#9adbd6"))
    stars(s, 380, 440, "#dff6ff")
    orb(s, 92, "#f6fff8", "#c9efee", "#5fb2d4")
    with s.inside(disc(x, y, 91)):
        seas = [(x + u, y + v) for u, v in ((-48, -18), (-30, -42), (-4, -54), (-52, 16), (22, -20)) for _ in range(8)]
        s.fill("".join(rock(u + rnd(-20, 20), v + rnd(-16, 16), rnd(3, 14)) for u, v in seas), "#9cc8d8", 0.3, blur=1.2)
        s.fill(disc(x, y, 96) + disc(x + 16, y - 9, 98, hole=True), "#86b8d0", 0.3, blur=5)
    clouds = cloud(x - 130, 300, 220, 36) + cloud(x + 190, 160, 230, 36)
    s.sheet(clouds, s.down(130, 320, "#5c88bc", "#8cc6d8"), s.lit("#e0f8fa", "#5c88bc", 300), edge=(0, -1.4))
    clouds = cloud(-680, 190, 300, 44) + cloud(660, 280, 260, 38)
    s.sheet(clouds, s.down(150, 310, "#33508e", "#4f8cb0"), "#6c9cc4", edge=(0, -1.4))
    for reach in (-470, -80, 280):
        shaft(s, x + reach * 0.12, 260, reach, 800, 40, 190, MOONLIGHT, 0.2)
    s.fill(s.frame, s.around(0, 470, 1150, *[(s.dark, 0.55 * k) for k in (0, 0, 0.05, 0.4, 1)], squash=0.66))


@picture((-1280, 240, 1280, 700), MIDDLE, density=60, tile="x", grain=1.5)
def far_hills(s):
    """The castle on its crag drifts across the moon in the course of the level."""
    hills = [(x, lerp(y, 405, 1 / (1 + ((x - 150) / 85) ** 4))) for x, y in ridge(s, 484, 44, 220)]
    paint = s.down(270, 560, "#2c548e", "#3c72a4", "#72b8c8")
    s.sheet(below(hills, s.bottom) + castle(150, 408, 135), paint, "#a8d8e0", edge=(-1, -1))
    windows = ((3, 326), (3, 352), (-30, 352), (23, 346), (47, 372), (-12, 386))
    s.fill("".join(poly(arch(150 + u, v, 3.4, v + 6, 0.5)) for u, v in windows), "#e6fff8", 0.9)
    mist(s, 555, 70, "#b4ece4", 0.6)


@picture((-1280, 330, 1280, 800), MIDDLE, density=60, tile="x", grain=1.5)
def firs(s):
    hills, stature = ridge(s, 572, 28, 300), noise(520, 1, s.width)
    woods = "".join(
        conifer(x, height(hills, x) + 8, rnd(50, 105) + 60 * (1 + stature(x))) for x in scatter(s.left, s.right, 22)
    )
    s.sheet(below(hills, s.bottom) + woods, s.down(380, 660, "#33699a", "#55a2b4"), "#84bcd0", edge=(0, -1.5))
    mist(s, 635, 70, "#9ee2da", 0.6)


@picture((-1536, 30, 1536, 900), MIDDLE, density=60, tile="x", grain=1.5)
def grove(s):
    hills = ridge(s, 660, 20, 260)
    trees = (
        (-1420, 500),
        (-1200, 420),
        (-760, 520),
        (-530, 500),
        (-330, 420),
        (330, 470),
        (530, 560),
        (760, 500),
        (1230, 450),
    )
    d = below(hills, s.bottom) + grass(hills, 24)
    d += "".join(tree(x, 668, h, h * 0.045, rnd(-0.15, 0.15), 9, crown=0.085)[0] for x, h in trees)
    d += "".join(clump(x, height(hills, x) - 4, rnd(30, 60), 9) for x in scatter(s.left, s.right, 110))
    s.sheet(d, s.down(120, 720, "#1d3872", "#2a5a8a", "#3f8fa3"), "#5896b8", edge=(0, -1.3))
    mist(s, 725, 80, "#6fd0c8", 0.55)


@picture((-1920, -300, 1920, 960), MIDDLE, density=56, tile="x")
def woods(s):
    hills = ridge(s, 756, 16, 200)
    giants = ((-1560, 760, 56, -0.06), (-650, 860, 72, 0.08), (720, 800, 62, -0.1))
    trees = [tree(x, 752, h, w, lean, 0) for x, h, w, lean in giants]
    d = below(hills, s.bottom) + grass(hills, 40) + "".join(shape for shape, _, _ in trees)
    d += "".join(fern(x, height(hills, x) + 4, rnd(70, 125)) for x in scatter(s.left, s.right, 230))
    d += "".join(vine(x, y, rnd(90, 230)) for _, _, tips in trees for x, y in tips[::3])
    s.sheet(d, s.down(60, 780, "#152258", "#1a386a", "#1f5876"), "#4a8cac", edge=(1.5, -1.5))
    s.fill("".join(bark(trunk, 62, 40) for _, trunk, _ in trees), "#4a92ac", 0.3)
    foliage(s, [(x, y, rnd(48, 78)) for _, _, tips in trees for x, y in tips], 13, "#16285c", "#285c8c")
    s.fill(box(s.left, 790, s.width, 170), s.down(790, 950, ("#122c4c", 0), "#122c4c"))
