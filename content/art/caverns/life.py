"""What lives in the caverns, what runs through them, and what the serpent left behind."""

from paint import *

from ._storm import CYAN, DARK, GEMS, GLIMMER, RIM, prism, rubble

EMBER_LIGHT, EMBER_RED, EMBER_SHADE = "#ff9a78", "#ff3524", "#7c0f1e"


def toadstool(s, x, height, lean, light):
    """One tall toadstool, lit from under its cap."""
    stem = walk(x, 24, UP + lean, height, -lean * 1.3, 0.03, n=20)
    (cx, cy), r, tilt = stem[-1], 34 + height * 0.27, lean * 0.4

    def on_cap(points):
        return place(points, cx, cy, a=tilt)

    glow(s, cx, cy + r * 0.35, r * 1.5, light, 0.4)
    s.fill(poly(on_cap(arc(0, 0, r * 0.97, 0, tau, 30, 0.24))), s.around(cx, cy, r, WHITE, light, mix(light, DARK, 0.4)))
    for u, v in arc(0, 0, r * 0.95, 0, pi, 22, 0.24):
        s.line(on_cap([(0, 0), (u, v)]), mix(light, DARK, 0.55), 1.4, 0.6)
    bark = s.down(cy, 20, mix(light, "#3c4484", 0.35), "#30386c", "#1a1c44")
    s.sheet(ribbon(stem, r * 0.3, r * 0.14), bark, RIM, edge=(-1.6, 0))
    dome = on_cap(arc(0, 0, r, pi, tau, 24, 0.6) + arc(0, 0, r, 0, -pi, 14, 0.1))
    s.sheet(poly(dome), s.down(cy - r * 0.6, cy, "#20245c", mix(light, "#28307c", 0.68)), light, edge=(-1, -1.6))
    with s.inside(poly(dome)):
        for u in scatter(-0.85, 0.85, 0.17):
            spot = on_cap([(u * r, -r * rnd(0.16, 0.54) * (1.1 - u * u * 0.7))])[0]
            s.fill(disc(*spot, r * rnd(0.03, 0.075), r * rnd(0.025, 0.045)), light, 0.8)


@picture((-400, -640, 400, 50), variants=3, density=60)
def toadstools(s):
    light = (GLIMMER, "#7cf0d0", "#c0a8ff")[s.variant - 1]
    tallest = 130 + 100 * s.variant
    for u, k, lean in ((0, 1, 0.14), (-0.2, 0.6, -0.5), (0.22, 0.36, 0.6)):
        toadstool(s, u * tallest, tallest * k, lean, light)
    rubble(s, tallest * 0.3, 24)


@picture((-150, -20, 150, 130), variants=3)
def sleeping_bats(s):
    for x in scatter(-110, 110, 46):
        k, lean = rnd(0.75, 1.15), rnd(-0.1, 0.1)
        half = [(2, -16), (3, 12), (13, 20), (19, 42), (15, 62), (11, 68), (13, 78), (14, 96), (5, 85), (0, 86)]
        s.sheet(poly(place(mirror(half), x, 0, k, lean)), "#171738", "#6c84c8", edge=(-1.4, 0))
        s.line(place([(-13, 24), (4, 44), (12, 64)], x, 0, k, lean), "#3c4484", 1.4)
        for side in (-1, 1):
            s.line(place([(side * 2.5, 76), (side * 5, 74), (side * 8, 76)], x, 0, k, lean), "#a8c8f0", 1.3)


@picture((-620, -580, 640, 60), density=60)
def shed_skin(s):
    """A slough of the serpent's, still in the coils that it crawled out of."""
    spine = spline([(-590, 10), (-470, -30), (-370, -210), (-240, -250), (-150, -60), (-30, -50), (40, -260),
                    (130, -410), (270, -420), (370, -340)], 14)  # fmt: skip
    skin = ribbon(spine, 14, 130)
    skull = [(-10, -66), (50, -78), (120, -58), (215, -44), (232, -20), (200, -12), (190, 22), (176, -8), (150, -4),
             (140, 20), (126, 0), (60, 14), (120, 52), (132, 34), (144, 62), (176, 56), (180, 88), (70, 86), (-10, 66)]  # fmt: skip

    def on_head(points):
        return place(points, *spine[-1], a=0.55)

    glow(s, 150, -220, 300, "#7cf0d0", 0.16)
    s.fill(skin, s.down(-480, 20, "#a8d8d8", "#5c88b0", "#30487c"), 0.72)
    with s.inside(skin):
        for i in range(2, len(spine) - 1, 2):
            width, a = lerp(14, 130, i / len(spine)), heading(spine, i)
            for row in range(-2, 3):
                x, y = polar(*spine[i], a + pi / 2, (row + i % 4 / 4) * width * 0.22)
                s.line(arc(x, y, width * 0.13, a + pi / 2, a + pi * 1.5, 6), "#d8fff4", 1.5, 0.5)
    s.line(skin, "#c4f0ff", 2, 0.7)
    horns = "".join(sliver(on_head(walk(x, -66, -2.5, 150, 0.5)), 20) for x in (24, 62))
    s.sheet(horns + poly(on_head(skull)), s.down(-440, -160, "#9cc8d4", "#5c88b0"), "#d8fff4", edge=(-1, -2))
    s.fill(poly(on_head([(56, -40), (84, -52), (112, -30), (80, -22)])) + disc(*on_head([(200, -32)])[0], 6), "#20285c")
    for x in (-480, -80):
        with s.group(f'transform="translate({x},0)"'):
            rubble(s, 110, 40)


@picture((-110, -10, 110, 650), density=50)
def waterfall(s):
    """Ten units of falling rain water; scale it to fit."""
    s.fill(poly([(-34, -10), (34, -10), (56, 640), (-56, 640)]), s.down(0, 640, (GLIMMER, 0.4), (CYAN, 0.25)), blur=7)
    for _ in range(46):
        x, y = rnd(-1, 1), rnd(-120, 520)
        thread = [(x * (32 + 0.035 * v), v) for v in steps(max(y, -8), min(y + rnd(160, 320), 644), 8)]
        s.fill(sliver(thread, rnd(2, 7)), "#d8f8ff", rnd(0.2, 0.6))


@picture((-80, -130, 80, 40), variants=3)
def ember_shard(s):
    glow(s, 0, -40, 75, EMBER_RED, 0.3)
    for x, length, lean in ((-12, 48, -0.5), (14, 56, 0.45), (0, 66 + 10 * s.variant, rnd(-0.15, 0.15))):
        left, tip, right, foot = place([(-11, 0), (0, -length), (11, 0), (1, 4)], x, 12, a=lean)
        s.fill(poly([left, tip, foot]), s.down(-length, 12, EMBER_LIGHT, EMBER_RED, EMBER_SHADE))
        s.fill(poly([foot, tip, right]), s.down(-length, 12, EMBER_RED, EMBER_SHADE, DARK))


@picture((-130, -110, 130, 110), variants=list(GEMS), density=64)
def vein(s):
    """A small hollow in the rock, full of crystals."""
    light, shade = GEMS[s.variant]
    glow(s, 0, 0, 105, shade, 0.5)
    hollow = poly(roughen(arc(0, 0, 52, 0, tau, 9, 0.62)[:-1], 5, 18))
    s.sheet(hollow, s.around(0, 0, 52, shade, DARK), mix(shade, DARK, 0.2), edge=(0, 2.5))
    for a in steps(0, tau, 11)[1:]:
        x, y = polar(0, 0, a, 46)
        prism(s, x, y * 0.6, rnd(20, 36), 13, a - pi / 2 + rnd(-0.3, 0.3), mix(light, shade, 0.4), shade)
