"""The six levels as small stage sets, 800 by 460, with room for a character on the left."""

from paint import *


def _bank(s, palette, style, y=388):
    ground(s, spline([(-20, y), (200, y - 6), (480, y + 12), (820, y)]), palette.tone, style, (52, 32), 110)


def forest(s):
    s.light = (420, 140)
    s.fill(s.frame, s.down(0, 360, FOREST.sky, "#274682", "#4f97b0", FOREST.horizon))
    stars(s, 110, 240, "#dff6ff")
    orb(s, 66, "#f6fff8", "#c9efee", "#5fb2d4")
    s.sheet(
        below(ridge(s, 290, 24, 160), 460) + castle(480, 280, 130), s.down(140, 340, "#2c548e", "#72b8c8"), "#d5f6f2"
    )
    firs = "".join(conifer(x, 370, rnd(60, 100) + abs(x - 420) * 0.25) for x in scatter(0, 800, 24))
    s.sheet(firs + box(0, 360, 800, 100), s.down(200, 400, "#24508a", "#4a98ac"), "#9adbd6")
    mist(s, 380, 50, "#9ee2da", 0.6)
    trees = [tree(x, 400, 400, 36, lean, 0) for x, lean in ((40, 0.08), (730, -0.1))]
    s.sheet("".join(t[0] for t in trees) + fern(620, 400, 80), FOREST.near, "#4a8cac")
    foliage(s, [(*tip, rnd(34, 50)) for t in trees for tip in t[2]], 11, "#122252", "#285c8c")
    _bank(s, FOREST, "turf")
    mushrooms(s, 540, 400, 32, FOREST.accents[1])
    motes(s, 20, 40, 200, 760, 390, FOREST.accents[0])


def treetops(s):
    s.light = (430, 220)
    s.fill(s.frame, s.down(0, 340, TREETOPS.sky, "#b8718c", "#f3a68e", TREETOPS.horizon))
    orb(s, 54, "#fffbea", "#ffe8c4", "#ffa982")
    s.sheet(cloud(300, 130, 220, 40) + cloud(600, 180, 170, 30), "#e89ca0", "#ffe2c4", edge=(0, 1.5))
    for x, y, w, colour in (
        (320, 270, 56, TREETOPS.far),
        (560, 250, 70, TREETOPS.far),
        (690, 220, 110, TREETOPS.middle),
    ):
        crown = tree(x, y + 4, w * 0.9, w * 0.06, 0.2, 6, 1, 0.2)[0]
        s.sheet(cliff(x, y, w, 460) + crown, s.down(y - 60, 400, colour, "#e0a098"), "#ffe3c0")
    cloud_bank(s, 370, 30, "#ffdcb8", "#d9909c", "#fff4dc")
    bough = spline([(-20, 110), (130, 56), (320, 48), (540, 26)])
    s.sheet(ribbon(bough, 44, 10) + vine(90, 70, 110) + vine(250, 50, 70), "#2c152e", "#f0a382", edge=(1, 2))
    foliage(s, [(x, rnd(0, 30), rnd(44, 62)) for x in scatter(0, 580, 60)], 13, "#2c2028", "#6c6c32")
    cage(s, 480, 36, 200, 0.7, "#2c152e")
    rope_bridge(s, 300, 388, 660, 380, "#341a2c", TREETOPS.tone.edge, 0.8)
    for bank in ([(-20, 386), (150, 382), (310, 388)], [(650, 380), (730, 372), (820, 372)]):
        ground(s, spline(bank), TREETOPS.tone, "turf", (60, 26), 110)


def caverns(s):
    s.light = (420, 230)
    cyan, amethyst = CAVERNS.accents
    s.fill(s.frame, s.around(420, 230, 480, "#b4d8f4", "#7c88c4", CAVERNS.sky, "#1e1e4c"))
    strike = bolt(470, 40, 390, 290, 36)
    forks = trace(strike) + trace(bolt(*strike[10], 540, 220, 24, 4))
    s.line(forks, "#38c8ff", 12, 0.9, blur=6)
    s.line(forks, WHITE, 4)
    crags(
        s,
        [(x, 400, rnd(100, 150), 130) for x in scatter(0, 800, 70)],
        s.down(240, 400, "#4c5698", CAVERNS.far),
        "#d8f4ff",
        0.5,
    )
    mist(s, 385, 50, CAVERNS.horizon, 0.6)
    crags(s, [(50, 420, 260, 160), (660, 420, 220, 150), (770, 420, 320, 170)], CAVERNS.near, "#a8d4f4", 0.5)
    for colour, reach in (("#343672", 90), ("#14143a", 50)):
        fangs = (stalactite(x, -10, rnd(0.5, 1) * (reach + abs(x - 420) * 0.3), 60) for x in scatter(0, 800, 38))
        s.sheet("".join(fangs) + box(0, 0, 800, 16), colour, "#6c9ce0", edge=(1, 2))
    crystals(s, 540, 402, 96, cyan, "#1c5f9c")
    crystals(s, 690, 396, 70, amethyst, "#3c2c80", 0.2)
    _bank(s, CAVERNS, "rock")


def palace(s):
    magenta, silver = PALACE.accents
    s.fill(s.frame, s.down(20, 360, PALACE.sky, "#2f48a8", "#7480d6", PALACE.horizon))
    stars(s, 260, 320, WHITE)
    glow(s, 400, 150, 170, "#a4bcff", 0.8)
    s.fill(poly(place(arc(0, 0, 54, -2.2, 2.2) + arc(-18, 0, 45.8, 1.88, -1.88), 400, 150, a=0.6)), WHITE)
    s.sheet(castle(400, 360, 140) + castle(650, 360, 150), s.down(220, 380, "#343a94", PALACE.far), "#d9dcff")
    cloud_bank(s, 362, 20, "#dcc0ee", "#a88cd4")
    windows = [arch(x, 170, w, 400, 0.6) for x, w in ((140, 170), (400, 230), (660, 170))]
    s.sheet(
        s.frame + "".join(poly(w, True) for w in windows),
        s.around(400, 260, 480, PALACE.middle, PALACE.near),
        shadow=0.4,
    )
    s.line("".join(map(poly, windows)), "#9cacec", 4)
    for x in (255, 545):
        carved_column(s, x, 392, 400, 34, "#414ca0", "#0f1346", band="#8c98dc")
    ground(s, [(-20, 388), (820, 388)], PALACE.tone, "slab", (70, 30), 110)
    flask(s, 630, 340, 46, magenta, silver)
    drape(s, -10, 110, 250, "#8c2478", "#14061e")
    drape(s, 810, 110, 250, "#8c2478", "#14061e", -1)


def desert(s):
    s.light = (400, 230)
    s.fill(s.frame, s.down(0, 320, DESERT.sky, "#76306a", "#cf6450", DESERT.horizon))
    stars(s, 50, 110, "#ffdcc8")
    orb(s, 96, "#fff3d0", "#ffc078", "#ff8648")
    s.sheet(cloud(300, 90, 220, 36) + cloud(500, 190, 170, 22), "#c05c60", "#ffdc9c", edge=(0, 1.8))
    for y, light, shade in (
        (300, "#e58c5a", "#cf6e58"),
        (336, DESERT.middle, "#7c3452"),
        (372, DESERT.near, "#52244c"),
    ):
        s.sheet(below(ridge(s, y, 24, 220, 1), 460), s.down(y - 20, y + 70, light, shade), "#ffc88c", 0.15)
    s.sheet(palm(500, 380, 170, 0.2) + palm(40, 400, 280, 0.15), "#4c1c48", "#d8805c")
    for x, h, broken in ((600, 250, False), (740, 250, False)):
        carved_column(s, x, 400, h, 38, "#843a50", "#35143a", broken)
    s.sheet(voussoirs(670, 150, 52, 36, 7, pi, pi * 1.75), "#682e4c", "#e8906a", 0.25)
    _bank(s, DESERT, "sand")


def temple(s):
    s.fill(s.frame, s.around(400, 190, 300, "#fff6dc", TEMPLE.horizon, "#bca468", "#4c8c7c"))
    s.sheet(
        sunburst(400, 190, 78, 165, 32) + ring(400, 190, 82, 9),
        s.around(400, 190, 170, WHITE, "#fae6b0"),
        "#b99a68",
        0.3,
        (0, 2),
    )
    s.fill(disc(400, 190, 72), WHITE)
    wall = s.frame + poly(arch(400, 210, 360, 460), True)
    s.sheet(wall, s.around(400, 230, 480, TEMPLE.middle, "#2c6864", TEMPLE.near), shadow=0.4)
    with s.inside(wall):
        for _, pts in blocks(0, 0, 800, 400, 56, 28):
            s.fill(poly(pts), rng.choice((WHITE, s.dark)), rnd(0.02, 0.09))
    s.sheet(voussoirs(400, 210, 180, 26, 19), "#8cb094", "#d4cc98", 0.2)
    for x in (60, 610, 750):
        carved_column(s, x, 392, 400, 46, "#a07c40", "#261a12", band="#34b0a0", flip=1 if x > 400 else -1)
    s.sheet(
        "".join(vine(x, 0, rnd(70, 170), 14) + clump(x, 6, 30, 12) for x in (130, 210, 560, 690)), "#1c5c4c", "#7fd8c4"
    )
    s.sheet(urn(500, 390, 1) + urn(680, 390, 0.8), "#4a2f1c", "#ffe2a0")
    ground(s, [(-20, 388), (820, 388)], TEMPLE.tone, "slab", (70, 30), 110)


VIEWS = forest, treetops, caverns, palace, desert, temple
