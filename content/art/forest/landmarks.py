"""Large pieces that each give a stretch of the forest a face of its own."""

from paint import *

from ._colours import BARK_RIM, CREEPER, FIREFLY, MOONLIGHT, PLANT, PLANT_RIM, TOADSTOOL
from ._trees import crown, moss, stone_sheet, timber_sheet

LAMPLIGHT = "#f4ecc0"


def window(s, x, y, w, h):
    glow(s, x, y, w * 3, LAMPLIGHT, 0.35)
    pane = poly(arch(x, y, w, y + h, 0.2))
    s.fill(pane, s.down(y - w, y + h, "#c8dca8", LAMPLIGHT))
    s.line(
        pane + trace([(x, y - w * 0.55), (x, y + h)]) + trace([(x - w / 2, y + 3), (x + w / 2, y + 3)]), "#0c1438", 3.5
    )


@picture((-680, -1020, 680, 50), density=64)
def elder_oak(s):
    """Somebody small lives in it."""
    trunk, tips = walk(0, 30, UP, 520, wobble=0.08, n=22), []
    d = ribbon(trunk, lambda t: 190 - 40 * t + 170 * (1 - t) ** 6) + disc(*trunk[-1], 74, 50)
    for i, a, w in ((15, -1.25, 64), (17, 1.2, 70), (21, -0.6, 80), (21, 0.55, 76), (22, 0, 60)):
        d += limb(walk(*trunk[i], UP + a, 270 if a else 180, -a * 0.3, 0.18), w, w * 0.4, 130, 1, tips, 4)
    d += "".join(
        ribbon(spline([(u * 60, -110), (u * 150, -30), (u * 230, -12), (u * 320, 34)]), 70, 6) for u in (-1, 1)
    )
    timber_sheet(s, d + "".join(vine(x, y, rnd(120, 280)) for x, y in tips[::2]), 800)
    s.fill(bark(trunk, 210, 110), "#4a92ac", 0.3)
    crown(s, tips, 80, 116)
    door = poly(arch(-6, -70, 72, 20, 0.3))
    s.line(door, "#2a6480", 12)
    s.fill(door, "#1c1c38")
    s.fill("".join(box(x, -98, 2, 118) for x in (-25, -7, 11)), s.dark, 0.7)
    for x, y, w in ((34, -220, 34), (-26, -340, 28)):
        window(s, x, y, w, w * 0.7)
    moss(s, [(-150, -44, 44), (170, -40, 38), (-230, -16, 28)])
    for x in (-100, 96):
        mushrooms(s, x, 0, 34, TOADSTOOL)


@picture((-480, -440, 480, 60), density=64)
def standing_stones(s):
    glow(s, 0, -150, 210, MOONLIGHT, 0.35)
    for x, h, w, tilt in (
        (-370, 150, 64, -0.12),
        (-250, 230, 76, -0.05),
        (260, 210, 80, 0.09),
        (375, 120, 60, 0.2),
        (-100, 310, 84, 0.02),
        (100, 310, 88, -0.02),
    ):
        outline = roughen(
            [(-w * 0.55, 30), (-w * 0.5, -h * 0.8), (-w * 0.25, -h), (w * 0.35, -h * 0.97), (w * 0.56, 30)], 4, 30
        )
        d = poly(place(outline, x, 0, a=tilt))
        stone_sheet(s, d, 340)
        with s.inside(d):
            s.fill(poly(place(outline, x - w * 0.72, 8, a=tilt)), s.dark, 0.3)
        u, v = polar(x + 4, 0, UP + tilt, h * 0.62)
        rune = trace([polar(u, v, t * 13, 21 * (1 - t * 0.92)) for t in steps(0, 1, 50)])
        rune += "".join(disc(*polar(u, v, DOWN + tilt, r), 1.5) for r in (36, 50, 64))
        s.line(rune, TOADSTOOL, 8, 0.6, blur=5)
        s.line(rune, "#c8f4ff", 2.4)
        moss(s, [(x + rnd(-20, 20), -4, w * 0.55)])
    stone_sheet(s, poly(roughen([(-176, -298), (-166, -362), (158, -372), (180, -304), (-176, -298)], 4, 30)), 380)
    moss(s, [(x, -364, rnd(24, 40)) for x in (-130, -84, 20, 120)])
    s.fill("".join(vine(x, -356, rnd(70, 170)) for x in (-150, -40, 24, 146)), CREEPER)


@picture((-460, -620, 460, 50), density=64)
def giant_toadstools(s):
    for x, h, r, lean in ((190, 300, 120, 0.3), (-30, 440, 190, -0.1), (-210, 190, 90, -0.35), (90, 110, 56, 0.2)):
        stem = walk(x, 24, UP + lean, h + 24, -lean * 1.2, 0.06)
        u, v = stem[-1]
        glow(s, u, v + r * 0.2, r * 1.15, TOADSTOOL, 0.5, 0.8)
        s.fill(disc(u, v, r * 0.97, r * 0.2), s.around(u, v, r, "#e0fbff", "#6cc0e8", "#3f84c0", squash=0.3))
        s.line("".join(trace([(u, v), p]) for p in arc(u, v, r * 0.95, 0, pi, 26, 0.2)), "#2c5c9c", 1.4, 0.6)
        paint = s.down(v, 0, "#8cd0e4", "#2f6890", "#163852")
        s.sheet(ribbon(stem, lambda t: r * (0.2 + 0.22 * (1 - t) ** 3)), paint, BARK_RIM, edge=(1.5, 0))
        s.fill(poly(place(mirror([(0.11, 0), (0.2, 0.16), (0.08, 0.13), (0, 0.19)]), *stem[-4], r)), "#8cc8e0")
        cap = poly(arc(u, v, r, pi, tau, 30, 0.62) + sag(u + r, v, u - r, v, -r * 0.06))
        s.sheet(cap, s.down(v - r * 0.62, v, "#3c64b4", "#1f2f78"), "#a8dcff", edge=(1, -2))
        with s.inside(cap):
            spots = [
                (rnd(0.04, 0.1) * r, p)
                for k, n in ((0.86, 7), (0.5, 3))
                for p in arc(u, v - r * 0.06, r * k, pi + 0.2, tau - 0.2, n, 0.56)
            ]
            s.fill("".join(rock(px + rnd(-6, 6), py + rnd(-4, 4), size) for size, (px, py) in spots), "#b0e8ff", 0.85)
    s.sheet(fern(-110, 10, 100) + fern(250, 10, 84), PLANT, PLANT_RIM)
    motes(s, 14, -260, -380, 300, -60, TOADSTOOL)


@picture((-420, -620, 420, 50), density=64)
def moon_gate(s):
    wall = poly(roughen([(-350, 30), (-340, -80), (-270, -100), (-250, -200), (-170, -230), (-170, 30)], 5))
    wall += poly(roughen([(170, 30), (170, -150), (240, -130), (270, -56), (340, -40), (350, 30)], 5))
    stone_sheet(s, wall, 500)
    with s.inside(wall):
        s.line("".join(poly(outline) for _, outline in blocks(-360, -240, 360, 30, 56, 30)), s.dark, 2, 0.3)
    for x in (-150, 150):
        carved_column(s, x, 0, 310, 54, "#346490", "#142850", flip=-1)
    stone_sheet(s, voussoirs(0, -310, 122, 56, 11), 500)
    glow(s, 0, -462, 110, MOONLIGHT, 0.5)
    stone_sheet(s, disc(0, -462, 44), 500)
    s.fill(moon_phase(-8, -462, 29, -0.74), "#dcfff8")
    moss(
        s,
        [(*polar(0, -310, a, 172), rnd(26, 42)) for a in (3.3, 3.6, 3.9, 5.5, 5.9)]
        + [(-290, -96, 40), (230, -134, 34)],
    )
    s.fill("".join(vine(*polar(0, -310, a, 140), rnd(70, 200)) for a in (3.3, 3.8, 4.2, 5.3, 5.7, 6.1)), CREEPER)
    s.sheet(fern(-230, 8, 100) + fern(220, 8, 76), PLANT, PLANT_RIM)


@picture((-480, -720, 480, 70), density=64)
def waterfall(s):
    outline = [
        (-420, 40),
        (-340, -190),
        (-250, -270),
        (-210, -500),
        (-100, -590),
        (-50, -548),
        (50, -548),
        (120, -610),
        (230, -520),
        (270, -300),
        (350, -200),
        (420, 40),
    ]
    crag = poly(roughen(outline, 8, 26))
    s.sheet(crag, "#11244a", BARK_RIM, edge=(1.5, -1.5))
    stonework(
        s,
        crag,
        cells(-430, -620, 430, 60, 76, 110),
        [(0, -620)],
        Tone(WHITE, "#5c9cbc", "#24487a", "#102244"),
        1500,
        "rock",
    )
    water = ribbon([(0, y) for y in steps(-550, 30, 12)], lambda t: 96 + 60 * t**0.6)
    s.fill(water, s.down(-550, 0, "#c8f8f4", "#58b0cc", "#6cc4d4", "#b4ece4"), 0.92)
    with s.inside(water):
        for colour, opacity in (("#2f78a8", 0.4), ("#f0fffc", 0.65)):
            streaks = [walk(rnd(-74, 74), rnd(-620, -60), DOWN, rnd(110, 260), wobble=0.015) for _ in range(44)]
            s.fill("".join(sliver(streak, rnd(1.5, 6)) for streak in streaks), colour, opacity)
    moss(s, [(x, height(outline, x) + 8, rnd(36, 58)) for x in (-340, -270, -190, -110, 100, 150, 215, 310)])
    s.fill("".join(vine(x, height(outline, x) + 10, rnd(110, 240)) for x in (-300, -170, -100, 104, 190, 300)), CREEPER)
    glow(s, 0, -50, 260, MOONLIGHT, 0.55, 0.45)
    for spread, colour in ((130, "#9cdce0"), (90, "#dcfaf4")):
        s.fill(
            "".join(disc(x, 6 - rnd(0, 0.3) * (spread - abs(x)), rnd(14, 28)) for x in scatter(-spread, spread, 15)),
            colour,
        )
    motes(s, 16, -150, -170, 150, -30, MOONLIGHT, 1.8)


@picture((-380, -640, 380, 50), density=64)
def cottage(s):
    s.fill(sliver(walk(112, -420, UP, 210, 0.5, 0.5), 26), "#8cc6d8", 0.3, blur=5)
    stone_sheet(s, poly([(84, -260), (94, -410), (86, -426), (138, -422), (130, -406), (134, -230)]), 430)
    walls = poly([(-170, 30), (-184, -200), (-14, -370), (176, -200), (160, 30)])
    s.fill(walls, s.down(-300, 0, "#1c3864", "#2c5c80"))
    with s.inside(walls):
        beams = [[(x, 30), (x * 1.08, -220)] for x in (-164, -40, 154)] + [
            [(-190, -186), (190, -192)],
            [(-160, -10), (-44, -70)],
        ]
        s.line("".join(trace(roughen(beam, 1.5, 30)) for beam in beams), "#101a3c", 13)
    s.line(poly(arch(56, -116, 84, 30, 0.15)), "#101a3c", 14)
    s.fill(poly(arch(56, -116, 84, 30, 0.15)), "#242444")
    s.fill("".join(box(x, -150, 2, 180) for x in (34, 55, 76)), s.dark, 0.7)
    window(s, -104, -136, 50, 40)
    window(s, -8, -256, 38, 28)
    eaves = spline([(-250, -166), (-140, -250), (-50, -376), (-14, -404), (30, -372), (130, -256), (244, -172)])
    thatch = ribbon(eaves, lambda t: 26 + 34 * sin(pi * t))
    timber_sheet(
        s,
        thatch
        + "".join(leaf(x, y, DOWN + rnd(-0.3, 0.3) - x / 500, rnd(34, 52), 0.2) for x, y in roughen(eaves, 2, 4)),
        300,
    )
    moss(s, [(-150, -262, 40), (-104, -318, 30), (170, -238, 34), (-180, -4, 52), (176, 0, 40)])
    fence = "".join(ribbon([(x, 20), (x + rnd(-7, 7), -rnd(58, 76))], 12, 9) for x in (220, 258, 298, 334))
    timber_sheet(s, fence + ribbon([(190, -40), (352, -32)], 8), 300)
    motes(s, 8, -260, -200, 300, -40, FIREFLY)
