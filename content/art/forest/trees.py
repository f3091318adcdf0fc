"""Trees that stand just behind the path."""

from paint import *

from ._colours import BARK_RIM, CREEPER, TOADSTOOL
from ._trees import crown, moss, timber_sheet


@picture((-560, -1000, 560, 40), variants=3, density=64)
def tree(s):
    h, w, lean = ((720, 66, 0.1), (600, 54, -0.16), (430, 34, 0.2))[s.variant - 1]
    d, trunk, tips = tree(0, 8, h, w, lean, 0)
    timber_sheet(s, d + "".join(vine(x, y, rnd(0.12, 0.3) * h) for x, y in tips[::4]), h)
    s.fill(bark(trunk, w, 40), "#4a92ac", 0.3)
    s.fill(
        sprig([(x + w * 0.3 * sin(i * 0.5), y) for i, (x, y) in enumerate(roughen(trunk[:11], 1, 7))], 13), CREEPER, 0.8
    )
    crown(s, tips, h * 0.065, h * 0.1)


@picture((-460, -760, 460, 40), variants=2, density=64)
def dead_tree(s):
    h = 600 - 90 * s.variant
    d, trunk, tips = tree(0, 8, h, h * 0.09, rnd(-0.3, 0.3), 0, 2)
    d += "".join(curl(x, y, UP + rnd(-1, 1), 44, 3, rng.choice((-9, 9))) for x, y in tips)
    timber_sheet(s, d, h)
    s.fill(bark(trunk, h * 0.09, 26), "#4a92ac", 0.3)


@picture((-220, -620, 220, 40), variants=2, density=64)
def fir(s):
    h = 680 - 130 * s.variant
    timber_sheet(s, ribbon([(0, 24), (0, -h * 0.9)], h * 0.05, 2), h)
    for t in steps(0.84, 0.06, 10):
        top, r, d = -h * (1.04 - t), h * 0.3 * t + 8, ""
        for u in steps(-1, 1, 3 + int(t * 9)):
            bough = walk(0, top, DOWN + u * 0.7, hypot(r * u, h * 0.15) * rnd(0.85, 1.1), u * 0.75 * t**0.4, n=10)
            d += frond(bough, 10 + 16 * t, 0.6, 0.3) + sliver(bough, 8 + 12 * t)
        s.sheet(d, s.down(top, top + h * 0.16, "#0c1a40", mix("#23607e", "#16405e", t)), "#3f8ca4", edge=(1, -1))


@picture((-130, -150, 130, 30))
def stump(s):
    d = poly(
        [(-74, 24), (-46, -10), (-38, -84), *roughen([(-36, -104), (0, -84), (36, -120)], 11, 8), (40, -20), (78, 24)]
    )
    timber_sheet(s, d, 300)
    s.fill(bark(walk(0, 10, UP, 96, n=12), 80, 16), "#4a92ac", 0.35)
    moss(s, [(-40, -4, 30), (44, 0, 22)])
    s.fill("".join(poly(arc(40, y, r, pi, tau, 10, 0.45)) for y, r in ((-66, 17), (-50, 12))), TOADSTOOL)


@picture((-260, -190, 260, 30))
def fallen_log(s):
    log = walk(-190, -30, -0.04, 380, wobble=0.04, n=20)
    timber_sheet(s, ribbon(log, 84, 66) + limb(walk(60, -50, -1, 70, wobble=0.2), 22, 9, 36, 1, []), 200)
    s.fill(bark(log, 80, 34), "#4a92ac", 0.35)
    s.sheet(disc(-190, -30, 20, 42), "#24506c", BARK_RIM, edge=(0, -1.5))
    s.fill(disc(-191, -29, 13, 32), s.dark)
    moss(s, [(x, height(log, x) - 36, rnd(20, 32)) for x in (-130, -90, -40, 130)])
    mushrooms(s, 10, -68, 26, TOADSTOOL)
