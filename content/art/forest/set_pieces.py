"""Pictures that one place in the forest needs."""

from paint import *

from ._colours import BARK_RIM, CREEPER, TOADSTOOL
from ._trees import moss

LIMBS = ((-70, -0.8), (0, 0.05), (70, 0.75))  # Where each leaves the hollow trunk, and its lean.


@picture((-480, -1500, 480, 60), density=56)
def hollow_trunk(s):
    """Stands in front of the play, and is wide enough to hide a hero."""
    trunk = spline([(0, 30), (-8, -300), (12, -700), (-6, -1080)], 14)
    roots = "".join(sliver(spline([(x * 0.3, -260), (x * 0.6, -50), (x, 34)]), 90) for x in (-250, -170, 180, 240))
    tips = []
    limbs = "".join(limb(walk(x, -1040, UP + a, 220, -a * 0.4, 0.2), 90, 36, 90, 1, tips) for x, a in LIMBS)
    s.sheet(ribbon(trunk, 290, 210) + roots + limbs, s.down(-1200, 0, "#0a1230", "#0e1e40", "#10304c"),
            BARK_RIM, edge=(3, -1))
    s.fill(bark(trunk, 250, 150), "#4a92ac", 0.3)
    for x, y, r in ((-20, -110, 46), (30, -560, 30)):
        s.sheet(disc(x, y, r, r * 1.6), "#060a1c", "#3f8ca4", edge=(0, 4))
    # The lower knothole gives away what lies behind it.
    glow(s, -20, -110, 70, "#ffd060", 0.7)
    s.fill(star(-20, -110, 17), "#ffe9a8")
    for side in (-1, 1):
        creeper = [(x + side * 95 * sin(i * 0.16), y) for i, (x, y) in enumerate(roughen(trunk[:34], 1, 9))]
        s.fill(sprig(creeper, 17), CREEPER, 0.85)
    shelves = ((-128, -330, 34), (-134, -296, 24), (122, -760, 30), (118, -730, 20))
    s.fill("".join(poly(arc(x, y, r, pi, tau, 10, 0.45)) for x, y, r in shelves), TOADSTOOL)
    moss(s, [(-170, 0, 50), (-90, 10, 34), (160, 4, 44)])
    foliage(s, [(x, y, rnd(70, 105)) for x, y in tips], 18, "#0a1438", "#1c5070")


@picture((-330, -330, 330, 110))
def great_log(s):
    """Lies across the path on two rocks. Its origin is on the ground; there is room to crawl under it."""
    for x in (-140, 150):
        corners = [(x - 86, 12), (x - 66, -70), (x - 40, -130), (x + 44, -130), (x + 62, -56), (x + 90, 12)]
        prop = roughen(corners, 7, 26)
        s.sheet(poly(prop), s.down(-110, 0, "#142448", "#2a5474"), "#6fb0c4", edge=(1.8, -1.6))
        moss(s, [(x - 60, 0, 22), (x + 56, 2, 16)])
    rim = [(-196, -98), (-216, -150), (-218, -226), (-196, -278)]
    body = poly([*rim, *roughen([(-190, -280), (196, -280)], 4, 30), (218, -226), (216, -150), (196, -98)])
    s.sheet(body, s.down(-280, -96, "#3a3850", "#262640", "#14162e"), "#dcf4e4", edge=(0, -4))
    s.fill(bark(walk(-190, -188, 0, 390, wobble=0.03, n=24), 170, 110), "#8a8ca8", 0.35)
    s.sheet(disc(-190, -188, 44, 90), "#6c7c90", "#c4dcd8", edge=(-1, -2))
    rings = [disc(-191, -188, r * 0.47, r) + disc(-191, -188, r * 0.47 - 2, r - 3, True) for r in (74, 54, 34, 16)]
    s.fill("".join(rings), "#38405c")
    moss(s, [(x, -280, rnd(18, 28)) for x in (-120, -80, 30, 130, 170)])
    s.fill("".join(vine(x, -270, rnd(70, 150)) for x in (-100, -20, 60, 150)), CREEPER)
    mushrooms(s, 84, -278, 24, TOADSTOOL)
