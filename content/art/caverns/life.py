"""What lives in the caverns, what runs through them, and what the serpent left behind."""

from paint import *

from ._storm import CYAN, DARK, GEMS, GLIMMER, RIM, dripstone, prism, rubble

EMBER_LIGHT, EMBER_RED, EMBER_SHADE = "#ff9a78", "#ff3524", "#7c0f1e"


def toadstool(s, x, height, lean, light):
    """One tall toadstool, lit from under its cap."""
    stem = walk(x, 24, UP + lean, height, -lean * 1.3, 0.03, n=20)
    (cx, cy), r, tilt = stem[-1], 34 + height * 0.27, lean * 0.4

    def on_cap(points):
        return place(points, cx, cy, a=tilt)

    glow(s, cx, cy + r * 0.35, r * 1.5, light, 0.4)
    s.fill(
        poly(on_cap(arc(0, 0, r * 0.97, 0, tau, 30, 0.24))), s.around(cx, cy, r, WHITE, light, mix(light, DARK, 0.4))
    )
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


def slough(s, d):
    """Shape d as dry, empty skin, through which the rock shows."""
    s.fill(d, s.down(-420, 20, "#b4ecd4", "#6cb0b4", "#48789c"), 0.6)
    s.line(d, "#d8fff4", 2, 0.7)


def sloughed_head(s, x, y):
    """It rests on its chin, with the neck at (x, y)."""

    def on_head(points):
        return place(points, x, y, a=0.12)

    skull = [(-8, -62), (40, -84), (96, -80), (130, -52), (200, -44), (232, -54), (252, -30), (244, -4), (160, 2),
             (84, 14), (150, 30), (218, 34), (212, 52), (110, 64), (-8, 60)]  # fmt: skip
    eye = poly(on_head([(66, -50), (90, -62), (118, -40), (88, -34)]), hole=True)
    frill = "".join(leaf(x + 10, y + v * 40, pi + v * -0.75, 110, 0.24) for v in (-1.2, -0.6, 0, 0.6))
    horns = "".join(ribbon(on_head(walk(u, -74, -2.1, 150, -0.7, 0.1)), 22, 0) for u in (44, 82))
    teeth = [[(u, 4 - u * 0.03), (u + 16, 2 - u * 0.03), (u + 6, 22)] for u in range(130, 236, 24)]
    s.fill(frill, "#c898d8", 0.5)
    slough(s, horns + "".join(poly(on_head(tooth)) for tooth in teeth))
    slough(s, poly(on_head(soften(skull, 0.2))) + eye + disc(*on_head([(228, -32)])[0], 7, 5, hole=True))


@picture((-640, -480, 660, 60), density=60)
def shed_skin(s):
    """A slough of the serpent's, draped over the rocks on which it scraped it off."""
    for x, h in ((-300, 190), (-240, 120), (40, 300), (110, 210), (-30, 170)):
        dripstone(s, stalactite(x, 24, -h - 24, 90 + h * 0.4), (x - 100, -h, x + 100, 20))
    spine = spline([(-620, 6), (-480, -14), (-380, -90), (-300, -196), (-210, -150), (-130, -110), (-50, -220),
                    (40, -326), (150, -270), (240, -120), (350, -72)], 12)  # fmt: skip

    def width(t):
        return lerp(10, 124, t**0.7) * (1 + 0.07 * sin(t * 60))

    def across(i, share):
        return polar(*spine[i], heading(spine, i) + DOWN, share * width(i / len(spine)))

    glow(s, 60, -170, 340, "#7cf0d0", 0.2, 0.8)
    fins = [leaf(*across(i, -0.42), heading(spine, i) - 2.2, 20 + i * 0.45, 0.36) for i in range(14, len(spine) - 8, 6)]
    s.fill("".join(fins), "#c898d8", 0.55)
    rags = [ribbon(walk(*across(i, 0.45), DOWN, rnd(30, 80), wobble=0.3), 18, 0) for i in range(30, 100, 7)]
    s.fill("".join(rags), "#8cc8c4", 0.45)
    skin = ribbon(spine, width)
    slough(s, skin)
    with s.inside(skin):
        for i in range(2, len(spine) - 1, 2):
            a, r = heading(spine, i), width(i / len(spine)) * 0.12
            s.line([across(i, 0.24), across(i, 0.6)], "#f4ffe4", 2, 0.55)
            for row in range(-2, 1):
                s.line(arc(*across(i, (row + i % 4 / 4) * 0.21), r, a + DOWN, a + pi + DOWN, 6), "#d8fff4", 1.5, 0.5)
    sloughed_head(s, *spine[-1])
    rubble(s, 520, 26)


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


@picture((-170, -120, 170, 100), variants=list(GEMS), density=64)
def vein(s):
    """A crack in the rock, with crystals growing out of it."""
    light, shade = GEMS[s.variant]
    glow(s, 0, -10, 160, shade, 0.55, 0.62)
    crack = roughen([(-130, 30), (-50, 8), (30, 12), (130, -22)], 5, 16)
    s.sheet(sliver(crack, 20), DARK, mix(shade, light, 0.25), edge=(0, 2.5))
    for x, length in ((-84, 16), (74, 20), (-56, 30), (44, 36), (-28, 46), (18, 42), (-4, 66)):
        prism(s, x, height(crack, x) + 5, length, 9 + length * 0.22, x / 130, mix(light, shade, 0.25), shade)
