"""Hearts, and what is left of a beaten enemy. A burst shrinks its puff and pieces to a quarter, so they are large."""

from paint import *


@picture((-16, -16, 16, 16), density=160)
def heart(s):
    half = spline([(0, -4), (3, -9), (8, -9.5), (11, -4), (8, 3), (0, 11)], 6)
    d = poly(mirror(half))
    s.line(d, "#2a0c2c", 3.5)
    s.fill(d, s.down(-10, 11, "#ff6a58", EMBER, "#c01828"))
    s.fill(disc(-5.5, -5, 2.4, 1.8), "#ffe2d0")


@picture((-340, -340, 340, 340), density=30)
def puff(s):
    """A ring of paper smoke round a star, in white so that it can be tinted."""
    billows = [(*polar(0, 0, a, rnd(190, 220)), rnd(60, 95)) for a in steps(0, tau, 11)[1:]]
    s.fill(star(0, 0, 330, 9, 0.4), WHITE, 0.55)
    s.sheet("".join(disc(*billow) for billow in billows), "#d4d0e4", WHITE, edge=(-8, -14))
    s.fill("".join(curl(x - r * 0.5, y + r * 0.3, -0.6, r * 1.9, 9, -9) for x, y, r in billows), "#9890b4", 0.7)


@picture((-130, -130, 130, 130), density=36)
def goo(s):
    drop = poly(spline([(0, -110), (34, -36), (72, 30), (40, 88), (-34, 92), (-72, 30), (-30, -40)], 6, True))
    s.sheet(drop, s.down(-60, 90, "#d4ee68", "#b4dc38", "#5ca040"), "#f8ffc8", edge=(-5, -6))
    s.fill(disc(-24, 22, 14, 20), "#f8ffc8")


@picture((-130, -130, 130, 130), density=36)
def rag(s):
    tatter = poly([(-70, -80), (10, -60), (80, -84), (66, 20), (84, 84), (30, 50), (-4, 104), (-30, 44), (-88, 70)])
    s.sheet(tatter, s.down(-80, 100, "#f09040", "#cc6434", "#963830"), "#ffe0a8", edge=(-5, -6))
    s.fill(star(0, -4, 32, 4, 0.55), "#ffe0a8")


@picture((-130, -130, 130, 130), density=36)
def spider_leg(s):
    s.sheet(ribbon([(-100, 50), (-10, -56)], 22, 34), "#4a78d8", "#c8e4ff", edge=(-4, -5))
    s.sheet(ribbon(walk(-10, -56, 0.3, 190, 1.2), 36, 0), "#58a8f0", "#c8e4ff", edge=(4, -5))
    s.fill(disc(-8, -56, 26, 20), "#ffb850")


@picture((-130, -130, 130, 130), density=36)
def wing(s):
    tips = [(-100, 40), (-30, -84), (104, -30), (60, 0), (58, 58), (10, 30), (-20, 84), (-50, 36)]
    s.sheet(poly(tips), s.down(-80, 80, "#e8589c", "#a82c80"), "#ffd0e4", edge=(-4, -6))
    s.fill("".join(ribbon([tips[1], tips[i]], 14, 3) for i in (0, 2, 4, 6)), "#9a6cf0")
